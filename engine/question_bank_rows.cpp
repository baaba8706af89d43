// The 150 questions of the bank, one row per question number (row n is question n).
// Each row: the question, answers A, B and C, and the correct letter. A text carries CR LF where
// it is too long for one line of its box; the boxes never wrap. The comment above a row names
// the rule or practice it rests on, so that it can be checked when the rules change.
#include "question_bank.h"

// clang-format off
const QuestionRecord g_questionBank[kQuestionCount] = {
    // 1. Wapenwet 8 juni 2006 (verving de wet van 3 januari 1933)
    {u"De federale wapenwet die vandaag van toepassing is, is de wet van", u"8 juni 2006", u"3 januari 1933", u"11 mei 2007", 'A'},
    // 2. Wapenwet 8 juni 2006: drie klassen van wapens
    {u"In welke drie klassen deelt de federale wapenwet alle wapens in, met voor elke klasse eigen regels voor de\r\n"
     u"verwerving en het bezit?",
     u"Jachtwapens, sportwapens en verweerwapens",
     u"Vergunningsplichtige, meldingsplichtige en vrij verkrijgbare wapens",
     u"Verboden, vergunningsplichtige en vrij verkrijgbare wapens",
     'C'},
    // 3. Wapenwet 8 juni 2006: vergunningsplichtig is de restcategorie, voor elk vuurwapen dat door of krachtens de wet niet als verboden of vrij verkrijgbaar is ingedeeld; de vraag noemt geen klasse, elk antwoord noemt er een met een eigen reden, en de sleutel herhaalt de vraag niet
    {u"Een vuurwapen is door of krachtens de wapenwet nergens uitdrukkelijk in een klasse ingedeeld.\r\n"
     u"Wat geldt er dan voor dat wapen?",
     u"Het is vrij verkrijgbaar, want voor een vuurwapen zonder klasse geldt geen enkele regel",
     u"Het is vergunningsplichtig, want dat is de restcategorie voor vuurwapens",
     u"Het is verboden, want de wet laat alleen de wapens toe die ze uitdrukkelijk noemt",
     'B'},
    // 4. Wapenwet art. 3, paragraaf 1: automatische vuurwapens zijn verboden
    {u"Welk vuurwapen is voor een particulier verboden?", u"Een automatisch vuurwapen", u"Een revolver voor de schietsport", u"Een enkelschotsgeweer met gladde loop", 'A'},
    // 5. Decreet 11 mei 2007 (statuut sportschutter): categorie B = pistolen
    {u"Een pistool behoort tot", u"wapencategorie A", u"wapencategorie B", u"wapencategorie C", 'B'},
    // 6. Wapenwet art. 3, paragraaf 1: boksbeugel verboden; pistool en jachtgeweer met gladde loop zijn vuurwapens van de restcategorie, dus vergunningsplichtig (drie concrete voorwerpen)
    {u"Welk van deze voorwerpen is een verboden wapen?", u"Een pistool voor de schietsport", u"Een jachtgeweer met gladde loop", u"Een boksbeugel", 'C'},
    // 7. Decreet 11 mei 2007 (statuut sportschutter): categorie C = schoudervuurwapens met gladde loop; de vraag zegt dat ze de indeling van de licentie bedoelt (de antwoorden zijn die van rij 5)
    {u"In de indeling van de sportschutterslicentie behoort een schoudervuurwapen met gladde loop tot", u"wapencategorie A", u"wapencategorie B", u"wapencategorie C", 'C'},
    // 8. Wapenwet art. 3, paragraaf 1, punt 15 (omzendbrief 25 oktober 2011, hoofdstuk 19.1): een geluiddemper is zelf verboden en maakt het wapen waarop hij zit tot een verboden wapen; een licentie of vergunning verandert daar niets aan
    {u"Een sportschutter wil een geluiddemper op zijn vergunningsplichtige geweer zetten. Wat geldt daarvoor?", u"De demper is verboden, en het geweer waarop hij zit, wordt daardoor zelf een verboden wapen", u"Dat mag, als de demper op zijn licentie of vergunning ingeschreven wordt", u"Dat is alleen op de openbare weg verboden, niet op een erkende schietstand", 'A'},
    // 9. Wapenwet art. 23: gevangenisstraf van een maand tot vijf jaar en/of een geldboete
    {u"Welke straf voorziet de wapenwet voor wie de wet overtreedt?", u"Een gevangenisstraf van acht dagen tot zes maanden, een geldboete of beide", u"Een gevangenisstraf van een maand tot vijf jaar, een geldboete of beide", u"Een gevangenisstraf van één tot tien jaar, een geldboete of beide", 'B'},
    // 10. Wapenwet: particulieren verkopen of verzenden elkaar geen munitie op afstand
    {u"Mag een particulier munitie op afstand verkopen aan een andere particulier, bijvoorbeeld via een zoekertje en\r\n"
     u"verzending per post?",
     u"Ja, als de koper een vergunning heeft voor een wapen van dat kaliber",
     u"Nee, ook niet als de koper een vergunning heeft voor een wapen van dat kaliber",
     u"Nee, behalve als het pakket aangetekend en goed verpakt verstuurd wordt",
     'B'},
    // 11. Wapenwet: ook een vrij verkrijgbaar wapen alleen dragen met een wettige reden; zo'n wapen vraagt geen vergunning model 4, en een sportschutterslicentie geeft geen recht op dragen
    {u"Mag je een vrij verkrijgbaar wapen op de openbare weg dragen?", u"Ja, maar alleen als je daarvoor een wettige reden hebt, ook al is er geen vergunning nodig", u"Ja, maar alleen met een vergunning model 4; een wettige reden alleen volstaat niet", u"Ja, maar alleen als je een geldige sportschutterslicentie hebt", 'A'},
    // 12. Wapenwet art. 11: vergunning model 4 van de gouverneur van de provincie van de woonplaats
    {u"Een particulier wil een vergunningsplichtig vuurwapen voorhanden hebben. Wie verleent hem daarvoor de vergunning\r\n"
     u"model 4?",
     u"De burgemeester van zijn gemeente",
     u"De korpschef van de lokale politie van zijn woonplaats",
     u"De gouverneur van de provincie waar hij woont",
     'C'},
    // 13. KB 1 oktober 2019 (vervoer, sinds 9 december 2019): wettige reden nodig voor elk vervoer
    {u"Welke uitspraak over het vervoer van een vergunningsplichtig vuurwapen is juist?",
     u"Sinds de nieuwe regels van 2019 is voor het vervoer geen wettige reden meer nodig, ook niet voor een\r\n"
     u"sportschutter",
     u"Voor elk vervoer is een wettige reden nodig, zoals de rit naar de schietstand, naar een wedstrijd of naar een\r\n"
     u"wapenhandelaar",
     u"Een sportschutter mag zijn wapen alleen vervoeren op de dag van een officiële wedstrijd",
     'B'},
    // 14. KB 1 oktober 2019 (vervoer): in de auto in de afgesloten kofferbak, tenzij materieel onmogelijk
    {u"Welke uitspraak over het vervoer van een vergunningsplichtig vuurwapen is juist?",
     u"In een auto ligt het wapen in de afgesloten kofferbak, tenzij dat materieel onmogelijk is",
     u"In een auto ligt het wapen op de passagierszetel, zodat de bestuurder het tijdens de hele rit goed in het oog\r\n"
     u"kan houden",
     u"In een auto mag het wapen op de achterbank liggen, als het onder een deken uit het zicht ligt",
     'A'},
    // 15. KB 1 oktober 2019 (vervoer): munitie apart, in een eigen afgesloten koffer, tas of etui
    {u"Welke uitspraak over het vervoer van een vergunningsplichtig vuurwapen is juist?",
     u"De munitie wordt apart van het wapen vervoerd, in een eigen afgesloten koffer, tas of etui",
     u"De munitie moet in dezelfde afgesloten wapenkoffer zitten als het wapen waarvoor ze dient",
     u"De munitie mag in de lader blijven zitten, zolang het wapen zelf ongeladen is en in een afgesloten\r\n"
     u"wapenkoffer ligt",
     'A'},
    // 16. KB 1 oktober 2019 (vervoer, art. 15, paragraaf 2, 5 van het KB van 24 april 1997): wapen onbruikbaar gemaakt (een veiligheidsslot, of een essentieel onderdeel verwijderd) of in een afgesloten koffer: een van de twee volstaat (hvv.be); uit het zicht en niet makkelijk bereikbaar, dus niet binnen handbereik; de sleutel zegt ongeladen (de eerste voorwaarde, voor beide manieren) en noemt beide manieren, zodat niemand aan neutraliseren denkt, met de woorden "essentieel onderdeel" van de omzendbrief (zoals rijen 50, 89 en 149), en begint zoals de foute antwoorden
    {u"Welke uitspraak over het vervoer van een vergunningsplichtig vuurwapen is juist?",
     u"Het wapen mag geladen vervoerd worden, als de veiligheidspal tijdens de hele rit ingeschakeld blijft\r\n"
     u"en het in een holster zit",
     u"Het wapen mag ongeladen vervoerd worden, met een veiligheidsslot of met een essentieel onderdeel eruit,\r\n"
     u"of in een afgesloten koffer",
     u"Het wapen mag binnen handbereik op de achterbank liggen, als er een essentieel onderdeel uit is",
     'B'},
    // 17. omzendbrief bij de wapenwet van 25 oktober 2011, hoofdstuk 10.1 (de wet zelf omschrijft het dragen niet): het wapen bij zich of binnen handbereik hebben, zodat het onmiddellijk gebruikt kan worden, op een openbare weg of plaats of zichtbaar van daaruit, niet in huis; het hoeft niet zichtbaar te zijn (Cassatie 24 september 2014)
    {u"Wat geldt als het dragen van een wapen?",
     u"Het wapen op een openbare weg of plaats bij je hebben, maar alleen als het zichtbaar is,\r\n"
     u"zoals in een holster",
     u"Het wapen bij je of binnen handbereik hebben, zodat het onmiddellijk gebruikt kan worden,\r\n"
     u"op een openbare weg of plaats",
     u"Het wapen bij je hebben in je woning of in een ommuurde tuin achter je huis,\r\n"
     u"ook als niemand het van buitenaf kan zien",
     'B'},
    // 18. omzendbrief bij de wapenwet van 25 oktober 2011, hoofdstuk 10.1: een wapen in het handschoenkastje ligt binnen handbereik en wordt dus gedragen, geladen of niet (het eigen voorbeeld van de omzendbrief; de wet zelf omschrijft het dragen niet, daarom vraagt de rij naar de lezing van de omzendbrief); KB 1 oktober 2019 wil het in de afgesloten kofferbak
    {u"Een schutter vervoert zijn ongeladen pistool in het handschoenkastje van zijn auto, met de munitie in de\r\n"
     u"kofferbak. Hoe beschouwt de omzendbrief bij de wapenwet dat?",
     u"Als dragen, want in het handschoenkastje ligt het pistool binnen handbereik, geladen of niet",
     u"Als toegelaten vervoer, omdat het pistool ongeladen is en de munitie apart ligt",
     u"Als vervoer tegen de regels, maar niet als dragen, ook al ligt het binnen handbereik",
     'A'},
    // 19. Wapenwet: elk vuurwapen in het Centraal Wapenregister met een uniek nummer
    {u"Elk vuurwapen dat in België gemaakt of ingevoerd wordt, krijgt een uniek nummer. In welk register wordt het\r\n"
     u"ingeschreven?",
     u"In het register van de schietstand",
     u"In het sportschuttersboekje van de eigenaar",
     u"In het Centraal Wapenregister",
     'C'},
    // 20. Proefbank voor vuurwapens (Luik): testen van vuurwapens en munitie, neutraliseren of vernietigen van vuurwapens; de sleutel noemt alleen de eerste taak, zodat hij niet het enige antwoord met twee taken is; geen antwoord noemt voor wie de taak is, en een fout antwoord zegt ook "vuurwapens", zoals de vraag
    {u"Wat is een taak van de Proefbank voor vuurwapens in Luik?", u"Het uitreiken van vergunningen voor vuurwapens", u"Het afnemen van de theoretische proef", u"Het testen van vuurwapens en munitie", 'C'},
    // 21. wet van 5 mei 2019 en KB 23 april 2020 (in werking 5 juni 2020): wie een geneutraliseerd vuurwapen heeft, geeft het aan bij de gouverneur op een model 9ter (pagina's van de gouverneurs van Antwerpen, Limburg en Vlaams-Brabant); de klasse van zo'n wapen wordt niet gevraagd, want daarover spreken de bronnen elkaar sinds 2019-2020 tegen
    {u"Een particulier bezit een geneutraliseerd vuurwapen. Wat moet hij doen?", u"Er een vergunning model 4 voor aanvragen bij de gouverneur", u"Het om de vijf jaar laten nakijken door een wapenhandelaar", u"Het aangeven bij de gouverneur, op een formulier model 9ter", 'C'},
    // 22. KB 24 april 1997 (bewaring): 11 tot 30 wapens in een wapenkluis, in een ruimte met afgesloten deuren en vensters, sleutels nooit op het slot
    {u"Wie thuis elf tot dertig vuurwapens bewaart, moet ze opbergen in", u"een wapenkluis, in een ruimte met afgesloten deuren en vensters", u"een gewone kast, in een kamer die zelf op slot kan", u"een wapenkluis, met de sleutel op het slot", 'A'},
    // 23. Wapenwet art. 11: de vergunning komt voor het bezit
    {u"Iemand zonder jachtverlof of sportschutterslicentie wil een vergunningsplichtig vuurwapen kopen. Wanneer heeft\r\n"
     u"hij de vergunning nodig?",
     u"Binnen een maand nadat hij het gekochte wapen voorhanden heeft",
     u"Voordat hij het wapen of de munitie ervan voorhanden heeft",
     u"Pas wanneer hij het wapen voor het eerst naar een schietstand vervoert",
     'B'},
    // 24. Wapenwet: aanvraag niet ontvankelijk van wie veroordeeld werd voor een van de misdrijven die de wet opsomt
    {u"Van wie is een aanvraag voor een vergunning model 4 niet ontvankelijk?", u"Van iemand met een veroordeling voor een misdrijf dat de wet opsomt", u"Van iemand die nog nooit eerder een wapen bezeten of gebruikt heeft", u"Van iemand die in een andere provincie werkt dan waar hij woont", 'A'},
    // 25. Wapenwet art. 11: procedure model 4 (medisch attest, theoretische en praktische proef, advies lokale politie)
    {u"Wat hoort bij de procedure voor een vergunning model 4?",
     u"Een schriftelijk akkoord van de buren en een verklaring van de burgemeester",
     u"Een lidmaatschap van een jachtvereniging, een proefperiode van een jaar en een jaarlijkse controle door de\r\n"
     u"federatie",
     u"Een medisch attest, een theoretische proef, een praktische proef en het advies van de lokale politie",
     'C'},
    // 26. Wapenwet art. 32 (gewijzigd door de wet van 25 juli 2008): model 4 in de regel zonder einddatum (de gouverneur of de minister kan de geldigheid beperken), vijfjaarlijkse controle van de voorwaarden en de wettige reden; een fout antwoord begint even voorzichtig ("In de regel")
    {u"Hoelang is een vergunning model 4 geldig?",
     u"Vijf jaar; daarna vervalt ze en moet de houder opnieuw aan alle voorwaarden voldoen, met nieuwe proeven en\r\n"
     u"attesten",
     u"In de regel zonder einddatum, maar om de vijf jaar wordt nagegaan of de houder nog aan de voorwaarden\r\n"
     u"voldoet en nog een wettige reden heeft",
     u"In de regel tien jaar; daarna verlengt de gouverneur ze vanzelf als de wettige reden nog bestaat",
     'B'},
    // 27. Wapenwet art. 11, paragraaf 3: gesloten lijst van wettige redenen, waaronder historische, folkloristische, culturele of wetenschappelijke activiteiten
    {u"Welke van deze redenen is een wettige reden voor een vergunning model 4?", u"Een wapen kopen als belegging, omdat de waarde ervan kan stijgen", u"Deelnemen aan historische, folkloristische, culturele of wetenschappelijke activiteiten", u"Zich thuis veiliger willen voelen, zonder een bijzonder risico te lopen", 'B'},
    // 28. Wapenwet art. 11, paragraaf 3: persoonlijke verdediging alleen voor wie een objectief en aanzienlijk risico loopt; een onveilige buurt of ervaring met wapens volstaat niet
    {u"Wie kan persoonlijke verdediging inroepen als wettige reden?", u"Iemand die in een wijk woont waar veel wordt ingebroken", u"Iemand die al jaren sportschutter is en zijn wapen goed kent", u"Iemand die een objectief en aanzienlijk risico loopt", 'C'},
    // 29. Wapenwet art. 11, paragraaf 3: een wapen dient alleen voor de reden waarvoor het werd toegestaan (elk antwoord noemt het sport- en recreatief schieten)
    {u"Een vergunning model 4 werd verleend met het sport- en recreatief schieten als wettige reden. Waarvoor mag het\r\n"
     u"wapen dan dienen?",
     u"Voor het sport- en recreatief schieten, en voor elke andere wettige reden die de wet erkent",
     u"Alleen voor het sport- en recreatief schieten",
     u"Voor het sport- en recreatief schieten, en thuis ook voor persoonlijke verdediging",
     'B'},
    // 30. Wapenwet art. 12: een wapen dat een sportschutter zonder vergunning model 4 verwerft, staat op een model 9 (dat bestaat al voor 2018, de omzendbrief van 2011 noemt het al: geen jaartal)
    {u"Een sportschutter verwerft op grond van zijn licentie een wapen zonder vergunning model 4. Op welk document\r\n"
     u"wordt dat wapen geregistreerd?",
     u"Het sportschuttersboekje",
     u"Het model 9",
     u"Het register van de schietstand",
     'B'},
    // 31. Wapenwet: passief wapenbezit = vergunning zonder munitie
    {u"Wat is passief wapenbezit?", u"Een vergunningsplichtig wapen voorhanden hebben met vergunning, maar zonder munitie", u"Een wapen voorhanden hebben dat op naam van een familielid staat, met diens toestemming", u"Een wapen voorhanden hebben dat men nooit vervoert of draagt, met zoveel munitie als men wil", 'A'},
    // 32. Wapenwet: passief wapenbezit onder meer voor erfgenamen en niet meer actieve jagers en sportschutters
    {u"Voor wie bestaat onder meer de vergunning voor passief wapenbezit?", u"Voor houders van een voorlopige sportschutterslicentie", u"Voor wapenhandelaars die een kleine voorraad wapens in hun winkel aanhouden", u"Voor erfgenamen, en voor jagers en sportschutters die niet meer actief zijn", 'C'},
    // 33. Wapenwet: verzameling van meer dan 5 wapens zonder vergunning per wapen = erkenning als verzamelaar door de gouverneur (omzendbrief 25 oktober 2011, hoofdstuk 5: ook een museum vraagt die erkenning, dus geen museum als fout antwoord); er bestaat geen vergunning model 4 voor een verzameling samen
    {u"Wat heeft iemand nodig die meer dan vijf vergunningsplichtige vuurwapens als verzameling wil houden, zonder een\r\n"
     u"vergunning per wapen?",
     u"Een sportschutterslicentie voor categorie E",
     u"Een erkenning als verzamelaar door de gouverneur",
     u"Een vergunning model 4 van de gouverneur voor de hele verzameling samen",
     'B'},
    // 34. KB 24 april 1997 (bewaring): 6 tot 10 wapens in een slotvaste wapenkast uit stevig materiaal
    {u"Wie thuis zes tot tien vuurwapens bewaart, moet ze minstens opbergen in", u"een kast of lade die uit het zicht staat, ook zonder slot", u"een slotvaste wapenkast uit stevig materiaal", u"de afgesloten koffers waarin hij ze ook vervoert", 'B'},
    // 35. Wapenwet: sportschutterslicentie bewijst de wettige reden sport- en recreatief schieten
    {u"Welke waarde heeft een geldige sportschutterslicentie onder de federale wapenwet, voor wapens van de categorieën\r\n"
     u"op de licentie?",
     u"Ze bewijst de wettige reden sport- en recreatief schieten",
     u"Ze is een wettige reden om die wapens op de openbare weg te dragen",
     u"Ze geldt ook als jachtverlof, zodat de houder met die wapens mag jagen",
     'A'},
    // 36. Wapenwet art. 12: een wapen dat een sportschutter zonder vergunning model 4 verwerft, blijft vergunningsplichtig
    {u"Een sportschutter verwerft een wapen zonder vergunning model 4. Welke regels gelden daarna voor dat wapen?", u"Het blijft vergunningsplichtig: de regels voor bewaring, vervoer en overdracht gelden", u"Het wordt vrij verkrijgbaar, zodat de regels voor bewaring en vervoer niet meer gelden", u"De regels van de schietstand gelden, maar die voor de bewaring thuis en het vervoer vervallen", 'A'},
    // 37. Wapenwet art. 11: vergunning model 4 van de gouverneur van de provincie van de woonplaats
    {u"Een particulier wil een vergunningsplichtig vuurwapen voorhanden hebben. Wie verleent hem daarvoor de vergunning\r\n"
     u"model 4?",
     u"De burgemeester van zijn gemeente",
     u"De korpschef van de lokale politie van zijn woonplaats",
     u"De gouverneur van de provincie waar hij woont",
     'C'},
    // 38. Wapenwet: een minderjarige met sportschutterslicentie kan nooit een vuurwapen kopen
    {u"Wat geldt voor een minderjarige met een sportschutterslicentie die een vuurwapen wil kopen?", u"Hij kan er nooit een kopen, ook niet met de toestemming van zijn ouders", u"Hij kan er een kopen als zijn club voor hem borg staat", u"Hij kan alleen een wapen van de categorie op zijn licentie kopen", 'A'},
    // 39. Wapenwet art. 12/1: een uitgeleend wapen dient alleen voor die activiteit en de verplaatsing ernaartoe en terug
    {u"Een sportschutter leent het wapen van een clubgenoot om ermee aan een wedstrijd deel te nemen.\r\n"
     u"Waarvoor geldt die uitlening?",
     u"Ook voor trainingen in zijn eigen club, tot de uitlener het wapen terugvraagt",
     u"Alleen voor die wedstrijd en voor de rit ernaartoe en terug",
     u"Voor alle schietactiviteiten die zijn eigen sportschutterslicentie dekt",
     'B'},
    // 40. Wapenwet art. 12/1: zonder beide aanwezig een schriftelijke, gedateerde, ondertekende overeenkomst en het document van de ontlener
    {u"Een sportschutter leent zijn wapen uit aan een andere sportschutter en is zelf niet aanwezig wanneer die ermee\r\n"
     u"schiet. Wat moet de ontlener dan bij zich hebben?",
     u"Alleen een kopie van de licentie van de uitlener, met daarop het serienummer van het wapen",
     u"Een gedateerde, door beiden ondertekende overeenkomst, en zijn eigen licentie of een kopie ervan",
     u"Een schriftelijk attest van de standverantwoordelijke van de schietstand waar hij schiet",
     'B'},
    // 41. Wapenwet art. 12/1: type dat de ontlener niet mag hebben alleen occasioneel, op een schietstand, uitlener aanwezig, toestemming uitbater
    {u"Mag je een wapen uitlenen aan een schutter die zo’n type wapen zelf niet voorhanden mag hebben?", u"Ja, maar alleen occasioneel, op een schietstand, met jou erbij en met toestemming vooraf van de uitbater", u"Ja, als hij het ongeladen in een afgesloten kast bewaart en het alleen naar de schietstand vervoert", u"Ja, maar alleen aan een familielid dat bij jou woont, en zolang jij je vergunning voor het wapen hebt", 'A'},
    // 42. Wapenwet: verlies of diefstal aangeven bij de lokale politie, de gouverneur wordt ingelicht
    {u"Na een inbraak in je woning stel je vast dat je vergunningsplichtige vuurwapen en de munitie ervan gestolen zijn.\r\n"
     u"Wat moet je doen?",
     u"De diefstal alleen aan de gouverneur melden, die de politie inlicht",
     u"Aangifte doen bij de lokale politie; de gouverneur wordt op de hoogte gebracht",
     u"Je verzekeraar verwittigen, die de diefstal aan de Proefbank voor vuurwapens meldt",
     'B'},
    // 43. Wapenwet: munitie alleen in het kaliber van een wapen dat men mag hebben, op vertoon van vergunning en identiteitskaart
    {u"Welke munitie mag een sportschutter kopen?", u"Munitie van elk kaliber, op vertoon van zijn sportschutterslicentie", u"Alleen munitie die hij op de schietstand zelf koopt en daar ook verschiet", u"Alleen munitie in het kaliber van een wapen dat hij voorhanden mag hebben", 'C'},
    // 44. Wapenwet: ontplofbare, brandstichtende en doorborende munitie altijd verboden
    {u"Welke munitie is voor particulieren altijd verboden?", u"Munitie met een loden kogel", u"Randvuurmunitie, zoals de .22 LR voor kleinkaliber", u"Ontplofbare, brandstichtende en doorborende munitie", 'C'},
    // 45. Decreet 11 mei 2007 (statuut sportschutter): categorie E = zwartkruitwapens
    {u"Categorie E van de sportschutterslicentie omvat", u"de historische wapens van een verzameling", u"de zwartkruitwapens", u"de schoudervuurwapens met gladde loop", 'B'},
    // 46. Wapenwet 8 juni 2006: drie klassen van wapens
    {u"In welke drie klassen deelt de federale wapenwet alle wapens in, met voor elke klasse eigen regels voor de\r\n"
     u"verwerving en het bezit?",
     u"Jachtwapens, sportwapens en verweerwapens",
     u"Vergunningsplichtige, meldingsplichtige en vrij verkrijgbare wapens",
     u"Verboden, vergunningsplichtige en vrij verkrijgbare wapens",
     'C'},
    // 47. Europese vuurwapenpas (omzendbrief 25 oktober 2011, hoofdstuk 14; KB 8 augustus 1994): reizen met vuurwapens in de EU en in Noorwegen, IJsland en Zwitserland; hij vervangt de Belgische vergunningen niet (elk antwoord spreekt over andere landen en over vuurwapens, zodat de naam van de pas de sleutel niet aanwijst)
    {u"Waarvoor dient de Europese vuurwapenpas?", u"Om met je vuurwapens te reizen in de Unie en in Noorwegen, IJsland en Zwitserland", u"Om in elk land van de Unie een vuurwapen te mogen dragen op de openbare weg, ook in België", u"Om in een ander land van de Unie een vuurwapen te kopen zonder de vergunning van dat land", 'A'},
    // 48. Europese vuurwapenpas: uitgereikt door de gouverneur
    {u"Wie reikt de Europese vuurwapenpas uit?", u"De schietsportfederatie", u"De gouverneur", u"De Proefbank voor vuurwapens", 'B'},
    // 49. KB 24 april 1997 (bewaring): wapens en munitie niet tegelijk samen toegankelijk
    {u"Welke regel geldt altijd voor het bewaren van vuurwapens thuis?", u"De wapens mogen geladen bewaard worden in een afgesloten kluis", u"De munitie ligt bij het wapen, zodat alles samen opgeborgen is", u"Wapens en hun munitie mogen niet tegelijk toegankelijk zijn", 'C'},
    // 50. KB 24 april 1997 (bewaring): 1 tot 5 wapens met veiligheidsslot, essentieel onderdeel apart of ketting aan vast punt
    {u"Naast de algemene regels voor bewaring: welke bijkomende maatregel volstaat voor wie thuis één tot vijf\r\n"
     u"vuurwapens bewaart?",
     u"De wapens uit het zicht leggen, bijvoorbeeld bovenop een hoge kast waar kinderen niet bij kunnen",
     u"Een veiligheidsslot, een apart bewaard essentieel onderdeel of een ketting aan een vast punt",
     u"De wapens bewaren in een kamer waarvan de deur dicht is",
     'B'},
    // 51. regeling schietstanden (wapenwet.be, wapenunie.be): schieten alleen op een erkende schietstand; art. 20 van de wapenwet en het KB van 13 juli 2000 regelen de erkenning van wie een schietstand uitbaat
    {u"Waar mag een sportschutter met zijn vergunningsplichtige wapens schieten?", u"Op elk privéterrein, als de eigenaar toestemming geeft", u"Alleen op een erkende schietstand", u"Op elke plaats waar hij niemand in gevaar kan brengen", 'B'},
    // 52. KB 13 juli 2000 (schietstanden): elke schietstand heeft een huishoudelijk reglement; één schutter per schietcel is een regel van die reglementen (Vlaamse clubs), geen regel van de wet, en de vraag zegt dat zonder het huishoudelijk reglement te noemen (dat is de sleutel van rij 61)
    {u"Op een drukke clubavond is er nog maar één schietcel vrij, en twee clubgenoten willen allebei meteen schieten.\r\n"
     u"Wat is daarover op de meeste schietstanden de regel?",
     u"Ze mogen samen in die cel schieten, als ze allebei een licentie voor die categorie hebben",
     u"Ze mogen samen in die cel schieten, als de standverantwoordelijke naast hen blijft staan",
     u"In een schietcel schiet maar één schutter: de ander wacht tot er een cel vrijkomt",
     'C'},
    // 53. regeling schietstanden (wapenwet.be): register met aankomst, vertrek, type wapen en kaliber
    {u"Wat noteert een schutter in het register van de schietstand?", u"Het merk van zijn munitie en het aantal afgevuurde patronen", u"Zijn aankomst en vertrek, het type wapen en het kaliber", u"Zijn behaalde scores en het nummer van zijn schietcel", 'B'},
    // 54. wet van 7 januari 2018 tot wijziging van de wapenwet (laders, in werking 22 januari 2018): alleen wie een wapen voorhanden mag hebben, verwerft er een lader voor; sinds 1 januari 2019 heeft een particulier alleen laders voor wapens die hij mag hebben (justitie.belgium.be)
    {u"Wie mag een lader verwerven voor een vergunningsplichtig pistool?", u"Wie zo’n pistool zelf voorhanden mag hebben", u"Iedere meerderjarige, want een lader is op zich geen wapen", u"Wie een vergunningsplichtig wapen voorhanden mag hebben, ook als dat een jachtgeweer is", 'A'},
    // 55. regeling schietstanden (wapenwet.be): geen alcohol drinken voor het schieten
    {u"Een schutter wil op de schietstand tijdens de middagpauze een glas bier drinken en daarna verder schieten.\r\n"
     u"Wat geldt er?",
     u"Eén glas mag, als hij daarna minstens een uur wacht voor hij verder schiet",
     u"Alcohol voor het schieten is op een schietstand niet toegelaten, ook geen enkel glas bier",
     u"Dat is niet verboden, als de standverantwoordelijke vooraf toestemming geeft",
     'B'},
    // 56. regeling schietstanden: wie schiet zonder jachtverlof of sportschutterslicentie, laat een uittreksel uit het strafregister van ten hoogste 1 jaar oud achter; vrijgesteld zijn de houder van een dagkaart en van een buitenlandse Europese vuurwapenpas, daarom een houder van een model 4 die geregeld komt
    {u"Iemand met een vergunning model 4, maar zonder jachtverlof en zonder sportschutterslicentie, schiet geregeld op\r\n"
     u"een schietstand. Welk document laat hij bij de uitbater achter?",
     u"Een medisch attest over zijn geschiktheid",
     u"Een uittreksel uit het strafregister van ten hoogste een jaar oud",
     u"Een aanbevelingsbrief van een lid van de club",
     'B'},
    // 57. veiligheidspraktijk: laat een wapen nooit onbeheerd achter
    {u"Je bent thuis je pistool aan het reinigen wanneer er aangebeld wordt.\r\n"
     u"Wat doe je met het wapen voordat je de deur opendoet?",
     u"Je bergt het eerst op zoals voorgeschreven, want een wapen laat je nooit onbeheerd liggen",
     u"Je laat het op tafel liggen, want het is ongeladen en de munitie ligt elders",
     u"Je legt het binnen handbereik in een lade, zodat de bezoeker het niet te zien krijgt",
     'A'},
    // 58. regeling schietstanden: dagkaart voor een meerderjarige zonder vergunning of licentie, onder toezicht
    {u"Wie mag met een dagkaart een vergunningsplichtig wapen afvuren op een schietstand?", u"Een meerderjarige zonder vergunning of licentie, onder toezicht", u"Een houder van een voorlopige sportschutterslicentie, zonder toezicht", u"Alleen een clublid dat al slaagde voor de theoretische proef", 'A'},
    // 59. KB 24 april 1997 (bewaring), art. 11, paragraaf 5 (gewijzigd 14 april 2009): de sleutels van de kluis nooit op het slot, maar op een veilige plaats buiten het bereik van kinderen en derden, die alleen de eigenaar makkelijk bereikt; het foute haakje ligt ook buiten het bereik van kinderen, maar elke huisgenoot kan erbij
    {u"Waar bewaar je de sleutel van je wapenkluis?", u"Op het slot van de kluis, zodat hij nooit zoekraakt en je er snel bij kunt", u"Aan een haakje naast de kluis, buiten het bereik van kinderen, zodat elke huisgenoot er snel bij kan", u"Op een plaats waar alleen jij makkelijk bij kunt, buiten het bereik van kinderen en derden", 'C'},
    // 60. KB 24 april 1997 (bewaring), algemene maatregelen: niets aan de buitenkant laat zien dat er wapens of munitie bewaard worden (triggervzw.be; wapenwet.be; hvv.be)
    {u"Een sportschutter bewaart zijn wapens thuis. Wat mag aan de buitenkant van zijn woning te zien zijn?", u"Een bordje buiten aan de deur dat inbrekers waarschuwt voor de wapens", u"Niets dat laat zien dat er wapens of munitie in huis bewaard worden", u"Een sticker van een wapenmerk op het raam, als de wapens in een kluis liggen", 'B'},
    // 61. KB 13 juli 2000 (schietstanden): elke schietstand heeft een huishoudelijk (of intern) reglement
    {u"Waar staan de regels die op een bepaalde schietstand zelf gelden?", u"Op de achterkant van de sportschutterslicentie van de schutter", u"In het huishoudelijk (of intern) reglement van die schietstand", u"In het register van de schietstand, dat elke schutter invult", 'B'},
    // 62. KB 13 juli 2000 (schietstanden): de uitbater of zijn vertegenwoordiger is aanwezig zolang er geschoten wordt
    {u"De uitbater van een schietstand kan op een clubavond zelf niet aanwezig zijn.\r\n"
     u"Mag er die avond toch geschoten worden?",
     u"Nee, zonder de uitbater zelf mag er op die schietstand nooit geschoten worden",
     u"Ja, als alle aanwezige schutters een geldige sportschutterslicentie hebben",
     u"Ja, maar alleen als zijn vertegenwoordiger aanwezig is zolang er geschoten wordt",
     'C'},
    // 63. decreet 11 mei 2007 (statuut sportschutter): de schietsport is een bevoegdheid van de gemeenschappen
    {u"Het wapenbezit is geregeld in de federale wapenwet,\r\n"
     u"maar de sportschutterslicentie in een Vlaams decreet. Waarom is dat zo?",
     u"Omdat de federale wapenwet niet geldt voor sportwapens",
     u"Omdat de schietsport een bevoegdheid van de gemeenschappen is",
     u"Omdat een Europese richtlijn dat zo oplegt",
     'B'},
    // 64. decreet 11 mei 2007 (statuut sportschutter): categorie D = schoudervuurwapens met getrokken loop
    {u"Een sportschutter wil schieten met een repeteergeweer met getrokken loop voor centraalvuurpatronen.\r\n"
     u"Voor welke categorie heeft hij een licentie nodig?",
     u"Categorie D",
     u"Categorie C",
     u"Categorie E",
     'A'},
    // 65. Wapenwet art. 3, paragraaf 1: vuurwapens vermomd als een ander voorwerp zijn verboden
    {u"Een vuurwapen dat vermomd is als een ander voorwerp, bijvoorbeeld als een balpen, is", u"verboden", u"vergunningsplichtig", u"vrij verkrijgbaar", 'A'},
    // 66. decreet 11 mei 2007 (statuut sportschutter): een gemachtigde schietsportfederatie reikt de licentie uit
    {u"Wie reikt de sportschutterslicentie uit?", u"Een gemachtigde schietsportfederatie", u"De gouverneur, op voorstel van een gemachtigde schietsportfederatie", u"De korpschef van de lokale politie", 'A'},
    // 67. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): de theoretische proef gaat aan de praktische proef vooraf
    {u"In welke volgorde legt een kandidaat de proeven voor de sportschutterslicentie af?", u"Eerst de praktische proef, daarna de theoretische proef", u"In de volgorde die de kandidaat zelf kiest", u"Eerst de theoretische proef, daarna de praktische proef", 'C'},
    // 68. veiligheidspraktijk: zwartkruit nooit rechtstreeks uit de kruitfles in de loop gieten, een kruitmaat gebruiken
    {u"Hoe breng je de kruitlading in de loop van een voorlader?", u"Je vult eerst een kruitmaat en giet de lading daaruit in de loop", u"Je giet het zwartkruit rechtstreeks uit de kruitfles in de loop", u"Je giet het zwartkruit uit de kruitfles in je hand en van daar in de loop", 'A'},
    // 69. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): voorlopige licentie vanaf 16 jaar
    {u"Vanaf welke leeftijd kan iemand een voorlopige sportschutterslicentie krijgen?", u"Vanaf 18 jaar", u"Vanaf 14 jaar", u"Vanaf 16 jaar", 'C'},
    // 70. Wapenwet art. 11/1 (omzendbrief 25 oktober 2011, hoofdstuk 9.1.10): een erfgenaam vraagt binnen 2 maanden nadat hij het wapen verkregen heeft een vergunning voor passief wapenbezit (zonder munitie) aan
    {u"Iemand erft een vergunningsplichtig vuurwapen en wil het houden zonder ermee te schieten.\r\n"
     u"Wat geldt voor hem?",
     u"Hij mag het zonder vergunning houden, omdat hij het geërfd en niet gekocht heeft",
     u"Hij mag het een jaar zonder vergunning houden en pas daarna een vergunning aanvragen",
     u"Hij vraagt binnen twee maanden nadat hij het wapen kreeg, een vergunning voor passief wapenbezit aan",
     'C'},
    // 71. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): medisch attest en uittreksel uit het strafregister ten hoogste 3 maanden oud
    {u"Hoe oud mogen het medisch attest en het uittreksel uit het strafregister bij een aanvraag van een\r\n"
     u"voorlopige sportschutterslicentie ten hoogste zijn?",
     u"Zes maanden",
     u"Drie maanden",
     u"Een jaar",
     'B'},
    // 72. KB 24 april 1997 (bewaring), algemene maatregelen: wapens en munitie buiten het bereik van kinderen, en nooit samen toegankelijk (triggervzw.be; wapenwet.be; hvv.be); de kluis in een afgesloten ruimte geldt pas vanaf elf wapens (rij 22), wapens en munitie samen in één kast breekt de tweede regel (rij 49); elk antwoord klinkt als een regel voor iedereen
    {u"Welke regel geldt voor elke bewaring van wapens thuis, hoeveel wapens je ook hebt?", u"De wapens liggen in een wapenkluis, in een ruimte met afgesloten deuren en vensters", u"Wapens en munitie liggen op een plaats buiten het bereik van kinderen", u"Wapens en munitie liggen samen in een afgesloten kast, waar kinderen niet bij kunnen", 'B'},
    // 73. eerste hulp (Rode Kruis-Vlaanderen): laat iemand 112 bellen en stop een hevige bloeding met rechtstreekse druk op de wond; het veilig maken van het wapen is niet de kern van de vraag
    {u"Bij een ongeval op de schietstand raakt een schutter gewond en hij bloedt hevig. Wat doe je?", u"Je laat iemand 112 bellen en drukt stevig op de wond om het bloeden te stoppen", u"Je spoelt de wond met water schoon en wacht af of het bloeden vanzelf stopt", u"Je verwittigt eerst de uitbater van de schietstand, die beslist of er hulp nodig is", 'A'},
    // 74. KB 1 oktober 2019 (vervoer, art. 15 van het KB van 24 april 1997, sinds 9 december 2019): het wapen ongeladen, de laders leeg, uit het zicht en niet binnen handbereik (hvv.be; jagersliga.be)
    {u"Een sportschutter rijdt met zijn pistool naar de schietstand.\r\n"
     u"Wat geldt voor het pistool en zijn laders tijdens die rit?",
     u"De laders mogen gevuld zijn, als ze apart van het pistool in de kofferbak liggen",
     u"Het pistool mag op de passagierszetel liggen, als het ongeladen is en de laders leeg zijn",
     u"Het pistool is ongeladen, de laders zijn leeg, en alles ligt uit het zicht en niet binnen handbereik",
     'C'},
    // 75. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): de voorlopige licentie geldt ten hoogste 12 maanden
    {u"Hoelang geldt een voorlopige sportschutterslicentie ten hoogste?", u"Drie maanden", u"Zes maanden", u"Twaalf maanden", 'C'},
    // 76. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): voorlopige licentie: schieten onder begeleiding van een meerderjarige licentiehouder van die categorie
    {u"Onder welke voorwaarde mag een houder van een voorlopige licentie\r\n"
     u"schieten met een vergunningsplichtig wapen van zijn categorie?",
     u"Onder begeleiding van een meerderjarige met een sportschutterslicentie voor die categorie",
     u"Onder begeleiding van eender welk meerderjarig lid van zijn club, ook als dat geen licentie heeft",
     u"Zonder begeleiding, want de voorlopige licentie geldt al voor zijn categorie",
     'A'},
    // 77. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): met een voorlopige licentie tellen voor de latere volledige licentie alleen schietbeurten met een wapen van haar categorie; beurten met een andere categorie tellen niet, ook niet onder begeleiding van een licentiehouder (elk antwoord noemt de revolver)
    {u"Een kandidaat heeft een voorlopige licentie voor revolvers. Welke schietbeurten tellen mee voor de volledige\r\n"
     u"licentie die hij later aanvraagt?",
     u"Elke beurt op een erkende schietstand, met een revolver of met een ander wapen",
     u"Alleen de schietbeurten met een revolver",
     u"Ook beurten met een pistool, als zijn begeleider een licentie voor revolvers en pistolen heeft",
     'B'},
    // 78. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): actief lid van een federatie: minstens 6 maanden via een club aangesloten
    {u"Hoelang moet een schutter minstens bij een schietsportfederatie aangesloten zijn om er actief lid van te zijn?", u"Een jaar", u"Zes maanden", u"Twee jaar", 'B'},
    // 79. techniek: enkelschotswapen
    {u"Een enkelschotswapen",
     u"is een wapen waarmee slechts één keer kan gevuurd worden, daarna is het wapen niet meer bruikbaar",
     u"is een wapen met slechts één trekker",
     u"een wapen waarbij één patroon per loop gekamerd kan worden die kan worden afgevuurd. Na het afvuren dient\r\n"
     u"de huls te worden verwijderd, en dient een nieuwe patroon te worden geplaatst",
     'C'},
    // 80. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): actief lid: minstens 12 schietbeurten op 12 verschillende dagen
    {u"Hoeveel schietbeurten moet een actief lid minstens kunnen aantonen?", u"Twaalf, ongeacht op hoeveel dagen", u"Zes, op zes verschillende dagen", u"Twaalf, op twaalf verschillende dagen", 'C'},
    // 81. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): actief lid: schietbeurten gespreid over minstens 2 trimesters
    {u"Een kandidaat is al lang genoeg lid van zijn club, maar deed al zijn schietbeurten\r\n"
     u"binnen hetzelfde trimester. Is hij actief lid?",
     u"Nee, zijn schietbeurten moeten over minstens twee trimesters gespreid zijn",
     u"Ja, het aantal beurten telt, niet het trimester waarin hij ze deed",
     u"Nee, hij moet minstens één keer per maand geschoten hebben",
     'A'},
    // 82. veiligheidspraktijk: lood is het gevaarlijkst voor kinderen en zwangere vrouwen
    {u"Voor wie is lood van het schieten het gevaarlijkst?", u"Voor volwassen mannen", u"Voor kinderen en zwangere vrouwen", u"Voor schutters die in open lucht schieten", 'B'},
    // 83. huishoudelijk reglement van de schietstand (procedures van Vlaamse clubs): bij alarm stoppen, het wapen veilig maken en neerleggen; wat daarna volgt (afstand tot de vuurlijn, de cel verlaten), verschilt per schietstand en wordt niet gevraagd
    {u"Tijdens het schieten gaat op de schietstand het alarm af. Wat doe je in elk geval?", u"Je blijft met je wapen in de hand staan en wacht, zonder te schieten, op uitleg", u"Je stopt meteen met schieten, maakt je wapen veilig en legt het neer", u"Je neemt je wapen mee en gaat zo snel mogelijk naar de uitgang", 'B'},
    // 84. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): schietbeurten tellen als een club van een gemachtigde federatie ze organiseert en ze correct ingeschreven zijn; het boekje vermeldt de organiserende club, die niet de eigen club hoeft te zijn
    {u"Een schutter schiet enkele keren bij een andere club dan de zijne.\r\n"
     u"Tellen die schietbeurten mee voor zijn licentie?",
     u"Ja, als die club bij een gemachtigde federatie aangesloten is en de beurten correct ingeschreven zijn",
     u"Nee, ook als die club bij een gemachtigde federatie hoort, tellen alleen de beurten in zijn eigen club",
     u"Ja, als hij de beurten zelf in zijn sportschuttersboekje noteert en ondertekent",
     'A'},
    // 85. veiligheidspraktijk (Vlaamse en Nederlandse clubs): een wapen wordt ongeladen en open doorgegeven; nooit het wapen van een ander aanraken zonder zijn toestemming
    {u"Een clubgenoot vraagt of hij je pistool even mag vasthouden om het te bekijken.\r\n"
     u"Hoe geef je het hem?",
     u"Ongeladen en open: lader eruit en slede achteruit",
     u"Met de slede achteruit maar de lader erin, zodat hij het gewicht goed voelt",
     u"Gesloten en met de haan ontspannen, zodat er niets kan gebeuren",
     'A'},
    // 86. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): voorwaarden volledige licentie: leeftijd (minderjarige met toestemming ouders), actief lid van een federatie via een club, geen veroordeling, proeven
    {u"Een meerderjarige kandidaat is via zijn club actief lid van een federatie\r\n"
     u"en werd nooit veroordeeld. Aan welke voorwaarde moet hij nog voldoen?",
     u"Deelnemen aan minstens één officiële wedstrijd van zijn federatie",
     u"Slagen voor de theoretische en de praktische proef, tenzij hij vrijgesteld is",
     u"Eerst een vergunning model 4 krijgen, tenzij hij al een jachtverlof heeft",
     'B'},
    // 87. Wapenwet, verkoop tussen particulieren (toelichting op wapenwet.be en wapenunie.be): rechtstreeks en zonder handelaar toegelaten, af en toe, aan wie het wapen voorhanden mag hebben, na controle van zijn identiteitskaart, nooit aan een minderjarige
    {u"Een sportschutter wil zijn vergunningsplichtige pistool verkopen aan een andere particulier.\r\n"
     u"Mag dat zonder wapenhandelaar?",
     u"Nee, wie een vergunningsplichtig wapen voorhanden heeft, mag het alleen via een wapenhandelaar verkopen",
     u"Ja, aan iemand die het pistool voorhanden mag hebben, na controle van zijn identiteitskaart",
     u"Ja, aan elke meerderjarige, ook zonder vergunning, als die de aankoop achteraf bij de politie meldt",
     'B'},
    // 88. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): een categorie toevoegen is een nieuwe aanvraag, met de voorwaarden voor die categorie (de federaties noemen het een uitbreiding, via de club)
    {u"Een schutter met een sportschutterslicentie voor revolvers wil voortaan ook in een andere categorie schieten.\r\n"
     u"Wat moet hij doen?",
     u"Niets, zijn licentie geldt al voor alle categorieën",
     u"Zijn club vragen die categorie zonder verdere voorwaarden op zijn licentie bij te schrijven",
     u"Een nieuwe aanvraag indienen en aan alle voorwaarden voor die categorie voldoen",
     'C'},
    // 89. KB 1 oktober 2019 (art. 15, paragraaf 2, 5 van het KB van 24 april 1997, sinds 9 december 2019): het wapen is onbruikbaar gemaakt of zit in een of meer afgesloten koffers, een van beide volstaat; de regel van 2009 vroeg beide (hvv.be; pskm.be), wat het foute antwoord A zegt
    {u"Een sportschutter vervoert zijn ongeladen pistool in een afgesloten wapenkoffer. Moet er volgens de regels\r\n"
     u"die sinds 9 december 2019 gelden, ook nog een veiligheidsslot op?",
     u"Ja, sinds 2019 moet er ook een veiligheidsslot op of een essentieel onderdeel uit",
     u"Ja, tenzij hij de koffer in de afgesloten kofferbak van zijn auto legt",
     u"Nee, een van beide volstaat: een onbruikbaar gemaakt wapen of een afgesloten koffer",
     'C'},
    // 90. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): van de theoretische proef is vrijgesteld wie een wapenvergunning in dezelfde categorie heeft; een geslaagde theoretische proef bij de politie geeft op zich geen vrijstelling (ze gaat alleen over de federale wet)
    {u"Een kandidaat is geslaagd voor de theoretische proef bij de politie. Is hij daardoor vrijgesteld van de\r\n"
     u"theoretische proef voor de sportschutterslicentie?",
     u"Ja, want een geslaagde theoretische proef geldt voor alle wapenvergunningen",
     u"Ja, als hij die proef minder dan een jaar geleden aflegde",
     u"Nee, die proef bij de politie geeft op zich geen vrijstelling",
     'C'},
    // 91. techniek: een hagelpatroon bevat veel hagelkorrels in plaats van één kogel; een losse patroon heeft geen kogel, een exercitiepatroon geen slaghoedje en geen kruit
    {u"Wat is een hagelpatroon?", u"Een patroon zonder kogel, die alleen een knal geeft", u"Een patroon met veel kleine korrels in plaats van één kogel", u"Een patroon zonder slaghoedje en zonder kruit, om mee te oefenen", 'B'},
    // 92. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): licentie 5 jaar geldig, mits jaarlijkse geldigverklaring
    {u"De sportschutterslicentie is geldig voor", u"twee jaar, op voorwaarde dat ze elk jaar geldig verklaard wordt", u"vijf jaar, op voorwaarde dat ze elk jaar geldig verklaard wordt", u"drie jaar, op voorwaarde dat ze na het eerste jaar geldig verklaard wordt", 'B'},
    // 93. veiligheidspraktijk zwartkruit: geen vuur en niet roken in de buurt, het kruit apart van de slaghoedjes bewaren
    {u"Je laadt aan de vuurlijn een voorlader met zwartkruit.\r\n"
     u"Wat is juist over het kruit en de slaghoedjes?",
     u"Je rookt niet in de buurt en je bewaart het kruit apart van de slaghoedjes",
     u"Je bewaart ze samen in één doos, zodat je bij het laden niets vergeet",
     u"Roken mag, zolang de kruitfles gesloten blijft en de slaghoedjes in je zak zitten",
     'A'},
    // 94. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): hernieuwing: alle voorwaarden opnieuw, geen nieuwe praktische proef
    {u"Een schutter wil zijn sportschutterslicentie hernieuwen wanneer de geldigheid ervan afloopt.\r\n"
     u"Kan dat zonder een nieuwe praktische proef?",
     u"Ja, maar alleen als hij opnieuw aan alle voorwaarden voldoet",
     u"Nee, bij een hernieuwing legt hij in alle categorieën van zijn licentie opnieuw de praktische proef af",
     u"Ja, de licentie wordt dan automatisch verlengd, zonder dat de voorwaarden opnieuw nagegaan worden",
     'A'},
    // 95. Europese vuurwapenpas (KB 8 augustus 1994; pagina van de gouverneur van Oost-Vlaanderen): uitgereikt door de gouverneur, 5 jaar geldig, vermeldt elk wapen met zijn model 4 of model 9; geen antwoord spreekt over wat hij kost, want vergoedingen veranderen
    {u"Wat is juist over de Europese vuurwapenpas?", u"Hij wordt elk jaar vernieuwd en vermeldt alleen de naam van de houder", u"Hij is vijf jaar geldig en vermeldt elk wapen met zijn model 4 of model 9", u"Hij geldt zonder einddatum, ook voor alle wapens die de houder later nog koopt", 'B'},
    // 96. ministerieel besluit van 2012, gewijzigd in september 2019 (de precieze datum verschilt tussen bronnen en wordt niet gevraagd): laders van meer dan 20 patronen voor halfautomatische pistolen verboden, met uitzonderingen voor sportschutters, vandaar in principe (justitie.belgium.be; wapenwet.be)
    {u"Een lader voor een halfautomatisch pistool is in principe verboden als hij meer patronen kan bevatten dan", u"tien", u"vijftien", u"twintig", 'C'},
    // 97. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): intrekking is definitief
    {u"Wat houdt de intrekking van een sportschutterslicentie in?", u"De schutter mag een jaar lang niet schieten", u"De schutter verliest zijn licentie definitief", u"De licentie wordt omgezet in een voorlopige licentie", 'B'},
    // 98. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): een weigering van een wapenvergunning (model 4) door de gouverneur is een grond tot intrekking
    {u"Welk gevolg kan de weigering van een vergunning model 4 hebben voor een sportschutter?", u"Geen, want licentie en vergunning staan los van elkaar", u"Ze is een grond om zijn sportschutterslicentie in te trekken", u"De schutter moet dan opnieuw de theoretische proef afleggen", 'B'},
    // 99. decreet 11 mei 2007 en BVR 1 juni 2007 (statuut sportschutter): schorsing = de licentie voor een bepaalde tijd inleveren
    {u"Wat houdt de schorsing van een sportschutterslicentie in?", u"De schutter moet zijn licentie voor een bepaalde tijd inleveren", u"De schutter krijgt alleen een schriftelijke waarschuwing", u"De schutter moet de theoretische en de praktische proef opnieuw afleggen", 'A'},
    // 100. KB 24 april 1997 (bewaring), algemene maatregelen: gereedschap dat een inbraak kan helpen, ligt niet langer dan nodig bij de plaats waar de wapens bewaard worden (triggervzw.be; wapenwet.be)
    {u"Je bewaart je wapens in een kluis in de garage. Wat geldt voor het gereedschap in die garage?", u"Niets: de regels voor de bewaring gaan alleen over de wapens en de munitie", u"Het mag er altijd liggen, zolang de garagepoort op slot is", u"Gereedschap dat een inbreker kan helpen, laat je daar niet langer liggen dan nodig", 'C'},
    // 101. veiligheidspraktijk: elk wapen als geladen behandelen en zelf controleren
    {u"Aan de vuurlijn geeft een clubgenoot je zijn pistool. Hij zegt dat hij het net heeft nagekeken en dat het\r\n"
     u"ongeladen is. Hoe behandel je het?",
     u"Als ongeladen, want hij heeft het net voor je gecontroleerd",
     u"Als ongeladen, zodra je ziet dat de lader eruit is",
     u"Als geladen, tot je zelf hebt gecontroleerd dat het ongeladen is",
     'C'},
    // 102. veiligheidspraktijk: een veilige richting is een richting waarin een onbedoeld schot niemand verwondt
    {u"Wat is een veilige richting voor de loopmond van je wapen?", u"Een richting waarin een onbedoeld schot niemand kan verwonden", u"De richting waarin je kijkt, zodat je altijd ziet waar het wapen naartoe wijst", u"Weg van je eigen lichaam, zodat een onbedoeld schot jou zeker niet raakt", 'A'},
    // 103. veiligheidspraktijk: vinger van de trekker, gestrekt langs het wapen buiten de trekkerbeugel, tot het wapen op het doel gericht is
    {u"Waar houd je je wijsvinger zolang je wapen niet op het doel gericht is?", u"Op de trekker, zonder er druk op te zetten", u"Binnen de trekkerbeugel, voor de trekker, zonder hem te raken", u"Gestrekt langs het wapen, buiten de trekkerbeugel", 'C'},
    // 104. veiligheidspraktijk: ken je doel en wat erachter ligt
    {u"Bij elk schot let je niet alleen op je doel, maar ook op wat erachter ligt. Waarom moet je weten wat er zich\r\n"
     u"achter je doel bevindt?",
     u"Omdat de achtergrond bepaalt hoe scherp je de korrel en de schijf ziet",
     u"Omdat een kogel het doel kan missen of erdoor kan gaan en verder vliegt",
     u"Omdat je anders je treffers op de schijf achteraf niet goed kunt tellen",
     'B'},
    // 105. veiligheidspraktijk: ook een luchtwapen is een wapen (elk antwoord begint met “Dat klopt”)
    {u"Een clublid zegt dat je met een luchtwapen de veiligheidsregels niet zo strikt hoeft te volgen, omdat het geen\r\n"
     u"vuurwapen is. Wat is juist?",
     u"Dat klopt: met een luchtwapen volstaat het de loopmond naar de kogelvanger te houden",
     u"Dat klopt, zolang er geen andere schutters op de schietstand aanwezig zijn",
     u"Dat klopt niet: ook een luchtwapen is een wapen, en de basisregels gelden evengoed",
     'C'},
    // 106. veiligheidspraktijk: nooit vertrouwen op de veiligheidspal
    {u"Welke uitspraak over de veiligheidspal van een wapen is juist?",
     u"Je vertrouwt er nooit op: ook met de pal ingeschakeld kan een wapen afgaan",
     u"Met de pal ingeschakeld mag je een geladen wapen neerleggen, omdat het dan niet kan afgaan, zelfs niet als\r\n"
     u"het valt",
     u"Met de pal ingeschakeld hoef je niet meer te controleren of het wapen geladen is voor je het aan iemand\r\n"
     u"doorgeeft",
     'A'},
    // 107. veiligheidspraktijk: de veiligheidsvlag toont dat de kamer leeg is
    {u"Wat toont een veiligheidsvlag in een wapen aan?", u"Dat de veiligheidspal is ingeschakeld", u"Dat de kamer leeg is", u"Dat het wapen defect is en niet gebruikt mag worden", 'B'},
    // 108. veiligheidspraktijk: nooit het wapen van een ander aanraken zonder toestemming
    {u"Mag je het wapen van een andere schutter oppakken om het te bekijken?", u"Nee, nooit, ook niet met zijn toestemming", u"Ja, maar alleen als de eigenaar je daar uitdrukkelijk toestemming voor geeft", u"Ja, als je zelf een licentie voor die categorie hebt", 'B'},
    // 109. veiligheidspraktijk (Vlaamse clubs): een pistool dat niet gebruikt wordt, ligt open, met de lader eruit ernaast en de slede achteruit; elke foute stand verschilt op een ander punt van de sleutel
    {u"Je legt je wapen aan de vuurlijn neer omdat je het even niet gebruikt, bijvoorbeeld tijdens een pauze. In welke\r\n"
     u"toestand hoort het te liggen?",
     u"Een pistool: lader eruit en naast het wapen, slede open",
     u"Een pistool: lader erin, slede gesloten en veiligheidspal ingeschakeld",
     u"Een pistool: lader eruit en in je zak, slede gesloten",
     'A'},
    // 110. veiligheidspraktijk: revolver die niet gebruikt wordt
    {u"Je legt je wapen aan de vuurlijn neer omdat je het even niet gebruikt, bijvoorbeeld tijdens een pauze. In welke\r\n"
     u"toestand hoort het te liggen?",
     u"Een revolver: trommel gesloten, met een lege kamer onder de haan",
     u"Een revolver: trommel gesloten en haan niet gespannen",
     u"Een revolver: trommel uitgezwenkt en leeg",
     'C'},
    // 111. veiligheidspraktijk (Vlaamse clubs): een grendelgeweer dat niet gebruikt wordt, ligt met de grendel open en de lader eruit; elke foute stand verschilt op een ander punt van de sleutel
    {u"Je legt je wapen aan de vuurlijn neer omdat je het even niet gebruikt, bijvoorbeeld tijdens een pauze. In welke\r\n"
     u"toestand hoort het te liggen?",
     u"Een grendelgeweer met uitneembare lader: grendel gesloten en lader eruit",
     u"Een grendelgeweer met uitneembare lader: grendel open en lader eruit",
     u"Een grendelgeweer met uitneembare lader: grendel gesloten en gevulde lader erin",
     'B'},
    // 112. veiligheidspraktijk: op “stop” onmiddellijk stoppen met schieten
    {u"Iemand op de schietstand roept “stop”. Wat doe je?", u"Je schiet eerst je lader leeg en stopt dan", u"Je stopt onmiddellijk met schieten", u"Je wacht tot de standverantwoordelijke het bevel herhaalt", 'B'},
    // 113. veiligheidspraktijk (procedures van Vlaamse clubs): waar een standverantwoordelijke het schieten leidt, wordt pas op zijn bevel geladen; wanneer laders gevuld worden, verschilt per discipline en wordt niet gevraagd; ook een fout antwoord noemt de standverantwoordelijke, zodat de vraag de sleutel niet aanwijst
    {u"Je neemt deel aan een wedstrijd die een standverantwoordelijke leidt. Wanneer mag je je wapen laden?", u"Zodra de standverantwoordelijke je naar de vuurlijn heeft geroepen en je wapen uitgepakt is", u"Zodra de schijven zijn opgehangen", u"Pas op het bevel van de standverantwoordelijke", 'C'},
    // 114. veiligheidspraktijk (Vlaamse club): voor iemand voor de vuurlijn gaat, zijn alle wapens ongeladen en open, staat iedereen achter de lijn en raakt niemand een wapen aan
    {u"De schijven moeten vervangen worden en iemand gaat daarvoor voor de vuurlijn. Wat moet eerst in orde zijn op de\r\n"
     u"hele schietstand?",
     u"Alle schutters hebben de veiligheidspal ingeschakeld en hun geladen wapen neergelegd",
     u"De schutters in de banen naast die van de betrokken schijf hebben hun wapen ontladen en neergelegd, de\r\n"
     u"anderen schieten verder",
     u"Alle wapens zijn ongeladen en open, en iedereen staat achter de vuurlijn zonder een wapen aan te raken",
     'C'},
    // 115. veiligheidspraktijk: uitpakken en laden alleen in de schietcel of aan de vuurlijn
    {u"Je komt met je wapen in een afgesloten koffer aan op de schietstand van je club. Op welke plaats pak je het uit\r\n"
     u"en laad je het daarna?",
     u"In de kantine of de wachtruimte, zodat je klaar bent wanneer je beurt komt",
     u"In je schietcel of aan de vuurlijn, met de loopmond naar de kogelvanger",
     u"Achter de schutters, zodat je niemand stoort die aan het schieten is",
     'B'},
    // 116. veiligheidspraktijk: nooit omdraaien met een geladen wapen
    {u"Mag je je omdraaien naar de mensen achter je terwijl je een geladen wapen in de hand hebt?", u"Ja, als je het wapen met beide handen stevig vasthoudt", u"Nee, behalve als de standverantwoordelijke je roept", u"Nee, nooit met een geladen wapen", 'C'},
    // 117. veiligheidspraktijk: weigering, de patroon kan nog laattijdig afgaan
    {u"Tijdens een reeks haal je de trekker over, maar je hoort alleen een klik en de patroon gaat niet af: een\r\n"
     u"weigering. Wat doe je eerst?",
     u"Je opent meteen het mechanisme, want een patroon die niet afgaat, is onschadelijk",
     u"Je haalt meteen opnieuw de trekker over, zodat de patroon alsnog afgaat",
     u"Je houdt de loopmond naar de kogelvanger, want de patroon kan nog laattijdig afgaan",
     'C'},
    // 118. veiligheidspraktijk: kogel vast in de loop na een zwak schot
    {u"Tijdens je reeks klinkt één schot veel zwakker dan de vorige schoten en je voelt bijna geen terugslag. Wat is de\r\n"
     u"juiste reactie?",
     u"Je stopt, ontlaadt en controleert of er geen kogel in de loop vastzit",
     u"Je schiet meteen opnieuw, zodat het volgende schot de loop vrijmaakt",
     u"Je schiet je reeks verder af en meldt het daarna aan de standverantwoordelijke",
     'A'},
    // 119. veiligheidspraktijk: altijd gehoorbescherming
    {u"Wanneer draag je gehoorbescherming op de schietstand?",
     u"Alleen bij grote kalibers: een .22 maakt te weinig lawaai om het gehoor te beschadigen, zelfs niet na\r\n"
     u"honderden schoten op een dag",
     u"Alleen op een overdekte schietstand: in open lucht verspreidt het geluid zich, zodat het er nooit luid\r\n"
     u"genoeg wordt om schade te doen",
     u"Altijd, ook bij een klein kaliber zoals .22: ook zo’n schot ligt ver boven het geluidsniveau dat het gehoor\r\n"
     u"blijvend beschadigt",
     'C'},
    // 120. veiligheidspraktijk: schietbril, gas en deeltjes tussen trommel en loop
    {u"Waarom draag je ook bij het schieten met een revolver een schietbril?", u"Omdat een revolver de lege hulzen na elk schot naar achteren uitwerpt", u"Omdat de haan bij het afvuren naar je gezicht terugslaat", u"Omdat tussen de trommel en de loop gas en deeltjes ontsnappen", 'C'},
    // 121. veiligheidspraktijk: wie zichtbaar dronken of onder invloed van drugs is, wordt geweigerd
    {u"Een schutter meldt zich op de schietstand aan, maar hij is duidelijk dronken of onder invloed van drugs. Wat\r\n"
     u"hoort er dan te gebeuren?",
     u"Hij mag alleen met een luchtwapen schieten",
     u"Hij wordt geweigerd en mag niet schieten",
     u"Hij mag schieten onder toezicht van een schutter die naast hem blijft staan",
     'B'},
    // 122. veiligheidspraktijk: niet schieten onder invloed van alcohol, drugs of medicatie die het oordeel vermindert: zolang een geneesmiddel suf kan maken, schiet je niet
    {u"Je neemt een geneesmiddel waarvan de bijsluiter zegt dat het suf kan maken. Mag je gaan schieten?",
     u"Ja, als je tijdens je reeks extra traag schiet en vaker pauzeert dan anders",
     u"Nee, niet zolang het middel je suf kan maken",
     u"Nee, behalve als een arts je het geneesmiddel heeft voorgeschreven",
     'B'},
    // 123. veiligheidspraktijk: lood komt binnen via de handen naar de mond en door ingeademd loodstof, vanuit het slaghoedje, de kogelbodem en de kogelvanger (welke weg de belangrijkste is, verschilt naargelang de bron); niet vooral langs de huid
    {u"Hoe kan lood van het schieten in je lichaam terechtkomen?", u"Via de handen naar de mond, bij eten, drinken of roken, en door loodstof in te ademen", u"Pas wanneer je zelf kogels giet of patronen herlaadt, niet bij het schieten zelf", u"Vooral langs de huid: lood dringt door de huid wanneer je kogels met blote handen aanraakt", 'A'},
    // 124. veiligheidspraktijk: alleen een ongeladen wapen reinigen
    {u"Wat doe je eerst voordat je een wapen begint te reinigen?", u"Je schakelt de veiligheidspal in, zodat het wapen niet kan afgaan", u"Je controleert dat er geen patroon meer in het wapen of in de lader zit", u"Je smeert de loop in met wapenolie, zodat het vuil loskomt", 'B'},
    // 125. veiligheidspraktijk: nooit rookzwak kruit in een voorlader voor zwartkruit (ook een zwartkruitrevolver is een voorlader)
    {u"Mag je rookzwak kruit laden in een voorlader die voor zwartkruit gemaakt is?", u"Ja, als je een kleinere lading neemt dan je met zwartkruit zou nemen", u"Nee, in geen enkel geval", u"Nee, behalve in een zwartkruitrevolver met een stalen frame", 'B'},
    // 126. veiligheidspraktijk: vet over de kamers van een zwartkruitrevolver tegen kettingvuur; dat vet houdt ook de kruitaanslag zacht, dus geen fout antwoord over een soepeler draaiende trommel; de ladingen gaan af, niet de kamers; elk antwoord noemt een doel met een gevolg
    {u"Waarom breng je vet aan over de kamers van een geladen zwartkruitrevolver?", u"Om de terugslag te dempen, zodat de loop na het schot minder hoog opspringt", u"Om de loop tegen roest te beschermen, zodat je hem na het schieten niet hoeft te poetsen", u"Om kettingvuur te voorkomen, zodat een schot niet ook de andere ladingen in de trommel ontsteekt", 'C'},
    // 127. techniek: onderdelen van een patroon (huls, kruitlading, slaghoedje, kogel); de slagpin hoort bij het wapen, niet bij de patroon, zodat de sleutel niet de enige lijst van vier is
    {u"Uit welke onderdelen bestaat een scherpe centraalvuurpatroon voor een pistool?", u"Huls, kruitlading, slagpin en kogel; de slagpin zit in de bodem van de huls", u"Huls, kruitlading, slaghoedje en kogel; het slaghoedje ontsteekt de kruitlading", u"Huls, slaghoedje en kogel; een scherpe patroon bevat geen kruitlading", 'B'},
    // 128. techniek: een losse patroon heeft geen kogel
    {u"Een losse patroon is een patroon", u"zonder kruitlading", u"zonder kogel", u"zonder huls", 'B'},
    // 129. techniek: een exercitiepatroon heeft geen slaghoedje en geen kruitlading
    {u"Een exercitiepatroon", u"heeft een lichtere kruitlading, om op korte afstand te oefenen", u"heeft geen slaghoedje en geen kruitlading", u"is een gewone patroon die alleen op de oefenstand gebruikt mag worden", 'B'},
    // 130. techniek: randvuur
    {u"Wat is juist voor een randvuurpatroon zoals de .22 LR?",
     u"De ontstekingsstof zit in de holle rand van de hulsbodem, en een afgeschoten huls kan daarom niet herladen\r\n"
     u"worden",
     u"Er zit een slaghoedje in het midden van de hulsbodem, en een afgeschoten huls kan na reiniging gewoon\r\n"
     u"herladen worden",
     u"De ontstekingsstof zit in de holle rand van de hulsbodem, en een afgeschoten huls kan zonder probleem\r\n"
     u"herladen worden",
     'A'},
    // 131. techniek: 9 mm Parabellum = 9 x 19 = 9 mm Luger
    {u"De benamingen 9 mm Parabellum, 9 mm Luger en 9 x 19 duiden", u"dezelfde patroon aan", u"drie patronen aan met hetzelfde kaliber maar een andere huls", u"drie patronen aan, voor pistool, revolver en geweer", 'A'},
    // 132. techniek: werking van een halfautomatisch pistool
    {u"Wat gebeurt er bij een halfautomatisch pistool wanneer een schot vertrekt?",
     u"De schutter trekt na elk schot de slede met de hand achteruit om de huls uit te werpen en een nieuwe\r\n"
     u"patroon te laden",
     u"De lege huls blijft in de kamer tot je het wapen opent, en de volgende patroon blijft in de lader tot je\r\n"
     u"opnieuw laadt",
     u"De slede gaat achteruit en de huls wordt uitgeworpen; een veer brengt de slede terug, die een nieuwe patroon\r\n"
     u"in de kamer schuift",
     'C'},
    // 133. techniek: de slede blijft open na het laatste schot
    {u"Wat gebeurt er bij de meeste pistolen na het laatste schot uit de lader?", u"De lege lader valt vanzelf uit het wapen", u"De slede blijft in de achterste stand open staan", u"De laatste lege huls blijft in de kamer zitten", 'B'},
    // 134. techniek, woordenschat: in Vlaanderen heet het lader (in Nederland magazijn of patroonhouder); de vraag beweert niet welk woord elke Belgische tekst gebruikt
    {u"Hoe heet in Vlaanderen het uitneembare onderdeel met de patronen van een pistool?", u"Lader", u"Magazijn", u"Patroonhouder", 'A'},
    // 135. techniek: bij een revolver blijven de hulzen in de trommel
    {u"Je hebt met je revolver alle zes kamers van de trommel afgevuurd. Wat is er tijdens die reeks met de zes lege\r\n"
     u"hulzen gebeurd?",
     u"Ze zijn na elk schot opzij uit het wapen geworpen",
     u"Ze zijn in de trommel gebleven en blijven daar tot je ze zelf verwijdert",
     u"Ze zijn uit de trommel gevallen bij het draaien",
     'B'},
    // 136. techniek: single action
    {u"Bij het schieten in single action", u"draai je de trommel na elk schot met de hand een kamer verder", u"vuurt het wapen zolang je de trekker ingedrukt houdt, zonder te spannen", u"is de haan vooraf gespannen en laat de trekker hem alleen nog los", 'C'},
    // 137. techniek: double action
    {u"Wat gebeurt er wanneer je een revolver in double action afvuurt?", u"Elke trekkerdruk lost twee schoten na elkaar", u"De trekker spant de haan en laat hem daarna los", u"De haan blijft na het schot gespannen staan, klaar voor het volgende schot", 'B'},
    // 138. techniek: de slagpin treft het slaghoedje (bij randvuur de rand) en ontsteekt zo de patroon
    {u"Welk onderdeel treft bij het afvuren de patroon en brengt zo de ontsteking op gang?", u"De trekkerbeugel", u"De slagpin", u"De uitwerper", 'B'},
    // 139. techniek: de uitwerper werpt de lege huls uit het wapen
    {u"Welk onderdeel van een pistool zorgt ervoor dat de lege huls na het schot het wapen verlaat?", u"De uitwerper", u"De trekkerbeugel", u"De slagpin", 'A'},
    // 140. techniek: de trekkerbeugel beschermt de trekker (de vraag noemt het woord trekker niet: anders herhaalt alleen de sleutel een woord van de vraag)
    {u"Welk onderdeel omsluit het deel dat je met je wijsvinger overhaalt, en beschermt het tegen onbedoeld aanraken?", u"De slagpin", u"De uitwerper", u"De trekkerbeugel", 'C'},
    // 141. decreet 11 mei 2007 (statuut sportschutter): de schietsport is een bevoegdheid van de gemeenschappen (als rij 63, vraag een woord later afgebroken)
    {u"Het wapenbezit is geregeld in de federale wapenwet, maar\r\n"
     u"de sportschutterslicentie in een Vlaams decreet. Waarom is dat zo?",
     u"Omdat de federale wapenwet niet geldt voor sportwapens",
     u"Omdat de schietsport een bevoegdheid van de gemeenschappen is",
     u"Omdat een Europese richtlijn dat zo oplegt",
     'B'},
    // 142. decreet 11 mei 2007 (statuut sportschutter): categorie D = schoudervuurwapens met getrokken loop (als rij 64, vraag een woord vroeger afgebroken)
    {u"Een sportschutter wil schieten met een repeteergeweer met getrokken loop voor\r\n"
     u"centraalvuurpatronen. Voor welke categorie heeft hij een licentie nodig?",
     u"Categorie D",
     u"Categorie C",
     u"Categorie E",
     'A'},
    // 143. techniek: een repeteergeweer brengt met een grendel, hendel of pomp de volgende patroon in de kamer; de Europese vuurwapenrichtlijn rekent ook de revolver tot de repeteerwapens, daarom vraagt de rij naar een geweer
    {u"Een repeteergeweer is een geweer dat",
     u"een grendel, hendel of pomp heeft, waarmee de schutter met de hand de volgende patroon\r\n"
     u"uit de lader in de kamer brengt",
     u"blijft vuren zolang de trekker ingedrukt blijft",
     u"zichzelf herlaadt met de energie van het schot en per trekkerdruk één schot lost",
     'A'},
    // 144. techniek: halfautomatisch wapen
    {u"Een halfautomatisch wapen is een wapen dat",
     u"blijft vuren zolang de trekker ingedrukt blijft",
     u"zichzelf herlaadt met de energie van het schot en per trekkerdruk één schot lost",
     u"een grendel, hendel of pomp heeft, waarmee de schutter met de hand de volgende patroon\r\n"
     u"uit de lader in de kamer brengt",
     'B'},
    // 145. techniek: automatisch wapen
    {u"Een automatisch wapen is een wapen dat",
     u"zichzelf herlaadt met de energie van het schot en per trekkerdruk één schot lost",
     u"een grendel, hendel of pomp heeft, waarmee de schutter met de hand de volgende patroon\r\n"
     u"uit de lader in de kamer brengt",
     u"blijft vuren zolang de trekker ingedrukt blijft",
     'C'},
    // 146. techniek: trekken en velden van een getrokken loop doen de kogel draaien
    {u"Waartoe dienen de trekken en velden aan de binnenkant van een getrokken loop?", u"Ze houden de hagel na het schot dichter bijeen", u"Ze doen de kogel om zijn as draaien, zodat hij stabiel vliegt", u"Ze vangen een deel van de kruitgassen op en verminderen zo de terugslag", 'B'},
    // 147. techniek: het kaliber is de diameter van de boring of van de kogel (gevraagd voor een pistool: bij een wapen met gladde loop is 12 een gauge)
    {u"Wat geeft het kaliber van een pistool of van zijn patroon aan?", u"De lengte van de loop", u"De diameter van de boring of van de kogel", u"Het aantal patronen in de lader", 'B'},
    // 148. techniek: kamer (de ruimte waarin de patroon bij het afvuren zit)
    {u"Wat is de kamer van een wapen?",
     u"De ruimte waarin de patroon zit bij het afvuren, en van waaruit de kogel door de loop vertrekt",
     u"Het uitneembare onderdeel dat de patronen bevat en in de greep geschoven wordt, in Nederland ook magazijn\r\n"
     u"genoemd",
     u"Het voorste deel van de loop, waar de kogel het wapen verlaat en waarop vaak de korrel gemonteerd is",
     'A'},
    // 149. omzendbrief bij de wapenwet, hoofdstuk 19: essentiële onderdelen (onder meer de trommel) volgen de regels van het wapen waarvoor ze bestemd zijn; de lijst van de omzendbrief noemt naast loop en karkas ook de trommel van revolvers
    {u"Iemand zonder vergunning, jachtverlof of sportschutterslicentie wil een losse trommel kopen voor een\r\n"
     u"vergunningsplichtige revolver. Mag dat?",
     u"Nee, want een essentieel onderdeel valt onder dezelfde regels als het wapen zelf",
     u"Ja, want een losse trommel is zelf geen wapen en kan op zich niet schieten",
     u"Ja, want een trommel is geen essentieel onderdeel: dat zijn alleen de loop en het karkas",
     'A'},
    // 150. omzendbrief bij de wapenwet: munitie volgt de regels van haar wapen
    {u"Munitie voor een vergunningsplichtig vuurwapen", u"volgt de regels van het wapen waarvoor ze bestemd is", u"is vrij verkrijgbaar voor wie meerderjarig is en zijn identiteitskaart toont", u"is vergunningsplichtig vanaf een kaliber van 9 mm, en daaronder vrij verkrijgbaar", 'A'},
};
// clang-format on
