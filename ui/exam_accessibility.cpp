#include "exam_accessibility.h"

#include <vector>

#include "control_ids.h"
#include "dialog_ex.h"

namespace {

constexpr int kOptions[4] = {IDC_CHECK_RANDOM15, IDC_CHECK_ALL_QUESTIONS, IDC_CHECK_RIGHT_WRONG,
                             IDC_CHECK_SHOW_SOLUTION};

// A text as a screen reader speaks it: an edit's CR LF is one line break.
std::u16string Spoken(const std::u16string& text)
{
    std::u16string spoken;
    spoken.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        spoken += text[i];
    }
    return spoken;
}

std::u16string Joined(const std::vector<std::u16string>& parts, const std::u16string& between)
{
    std::u16string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? between : u"") + parts[i];
    return joined;
}

std::u16string Number(unsigned n)
{
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    } while (n);
    return digits;
}

// The clock's text as it is said: "12:23" is "nog 12 minuten en 23 seconden", "N.v.t." is
// "niet van toepassing"; any other text ("Tijd is om!") as it stands.
std::u16string SpokenTime(const std::u16string& shown)
{
    if (shown == u"N.v.t.") return u"niet van toepassing";
    const std::size_t colon = shown.find(u':');
    if (colon == std::u16string::npos || colon == 0 || shown.size() != colon + 3) return shown;
    unsigned minutes = 0;
    unsigned seconds = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i == colon) continue;
        if (shown[i] < u'0' || shown[i] > u'9') return shown;
        unsigned& part = i < colon ? minutes : seconds;
        part = part * 10 + static_cast<unsigned>(shown[i] - u'0');
    }
    const std::u16string m = Number(minutes) + (minutes == 1 ? u" minuut" : u" minuten");
    const std::u16string s = Number(seconds) + (seconds == 1 ? u" seconde" : u" seconden");
    if (seconds == 0) return u"nog " + m;
    if (minutes == 0) return u"nog " + s;
    return u"nog " + m + u" en " + s;
}

// The score as it is said: "2 / 3" is "2 van 3".
std::u16string SpokenScore(const std::u16string& shown)
{
    const std::size_t slash = shown.find(u" / ");
    if (slash == std::u16string::npos) return shown;
    return shown.substr(0, slash) + u" van " + shown.substr(slash + 3);
}

// The moments at which a sighted candidate would glance at the clock.
struct TimeCue {
    const char16_t* shown;
    const char16_t* said;
};
constexpr TimeCue kTimeCues[] = {{u"10:00", u"Nog 10 minuten"},
                                 {u"5:00", u"Nog 5 minuten"},
                                 {u"2:00", u"Nog 2 minuten"},
                                 {u"1:00", u"Nog 1 minuut"}};

}  // namespace

void InstallExamAccessibility()
{
    CScreenReader::Install();
}

ExamAccessibility::ExamAccessibility(CDialogEx& dlg)
    : m_dlg(dlg), m_reader(dlg), m_bFollows(CScreenReader::FollowsTheWindow())
{
    if (!m_bFollows) return;
    m_reader.MakeStatusBar(IDC_EDIT_TIME, [this] { return StatusText(); });
    // The question is read with every answer that the candidate asks about, not only the first.
    for (int i = 0; i < 3; ++i) m_reader.LabelBy(IDC_RADIO_A + i, IDC_EDIT_QUESTION);
}

ExamAccessibility::~ExamAccessibility() = default;

void ExamAccessibility::AfterPush()
{
    if (!m_bFollows) return;
    // Every tick pushes: only what has changed since the last push is written again.
    for (int i = 0; i < 3; ++i) {
        const CDialogEx::ShownText& answer = m_dlg.Shown(IDC_EDIT_ANSWER_A + i);
        if (answer.changes == m_seenAnswers[i]) continue;
        m_seenAnswers[i] = answer.changes;
        m_reader.SetDescription(IDC_RADIO_A + i, Spoken(answer.text));
    }
    m_pushed = true;
    m_reader.StatusChanged();

    const bool examShown = m_reader.IsVisible(IDC_RADIO_A);
    const unsigned question = m_dlg.Shown(IDC_EDIT_QUESTION).changes;
    const unsigned questionNumber = m_dlg.Shown(IDC_EDIT_QUESTION_NUMBER).changes;
    const bool newQuestion = examShown && (!m_examShown || question != m_seenQuestion ||
                                           questionNumber != m_seenQuestionNumber);
    const bool examEnded = !examShown && m_examShown;
    m_examShown = examShown;
    m_seenQuestion = question;
    m_seenQuestionNumber = questionNumber;

    // A cue that would cut a box short waits until the box is closed, and then rides with what is
    // read next: the next question, or else at the next push.
    const CDialogEx::ShownText& time = m_dlg.Shown(IDC_EDIT_TIME);
    if (examShown && time.changes != m_seenTime) {
        for (const TimeCue& cue : kTimeCues)
            if (time.text == cue.shown) m_heldCue = cue.said;
    }
    m_seenTime = time.changes;
    if (!examShown) m_heldCue.clear();
    if (!m_heldCue.empty() && !newQuestion && !m_reader.BoxIsOpen()) {
        Notify(m_heldCue);
        m_heldCue.clear();
    }
    if (!examShown) NoticeOptionsCleared();
    for (int i = 0; i < 4; ++i) m_optionMarks[i] = m_reader.IsChecked(kOptions[i]);
    DescribeStart(examShown);

    if (newQuestion) {
        // A screen reader reads nothing when the focus "moves" to where it already is: when
        // answer A has it still, the new question lands on answer B, which is then labelled by
        // the question and answer A together, until the focus leaves it.
        // A time cue held back comes first, with the question.
        const bool onB = m_reader.HasFocus(IDC_RADIO_A);
        const int landing = onB ? IDC_RADIO_B : IDC_RADIO_A;
        if (m_landedWithLabel) m_reader.LabelBy(m_landedWithLabel, IDC_EDIT_QUESTION);
        m_landedWithLabel = 0;
        if (onB || !m_heldCue.empty()) {
            std::u16string label = Spoken(m_dlg.Shown(IDC_EDIT_QUESTION).text);
            if (!m_heldCue.empty()) label = m_heldCue + u".\n" + label;
            if (onB) label += u"\nAntwoord A: " + Spoken(m_dlg.Shown(IDC_EDIT_ANSWER_A).text);
            m_reader.LabelByText(landing, label);
            m_landedWithLabel = landing;
            m_heldCue.clear();
            m_reader.OnFocusLeaving(landing, [this, landing] {
                if (m_landedWithLabel == landing) {
                    m_landedWithLabel = 0;
                    m_reader.LabelBy(landing, IDC_EDIT_QUESTION);
                }
            });
        }
        m_reader.SetFocus(landing);
    }
    // The focus that the hidden answers left with the window goes to the start of the next exam.
    if (examEnded && m_reader.WindowHoldsNoFocus()) m_reader.SetFocus(IDOK);
}

void ExamAccessibility::AfterReset()
{
    if (m_bFollows && !m_reader.HasFocus(IDOK)) m_reader.SetFocus(IDOK);
}

std::u16string ExamAccessibility::StatusText() const
{
    if (!m_pushed) return {};
    return u"Tijd: " + SpokenTime(m_dlg.Shown(IDC_EDIT_TIME).text) + u", Score: " +
           SpokenScore(m_dlg.Shown(IDC_EDIT_SCORE).text) + u", Vraag Nummer: " +
           m_dlg.Shown(IDC_EDIT_QUESTION_NUMBER).text;
}

void ExamAccessibility::Notify(const std::u16string& text)
{
    m_reader.Notify(text);
}

// While the program waits, the start button tells what the question box and the options show,
// and where the time is heard later; during an exam it says nothing more than its caption.
void ExamAccessibility::DescribeStart(bool examShown)
{
    std::u16string description;
    if (!examShown) {
        std::vector<std::u16string> ticked;
        for (int option : kOptions)
            if (m_reader.IsChecked(option)) ticked.push_back(m_reader.Name(option));
        description = Spoken(m_dlg.Shown(IDC_EDIT_QUESTION).text) + u"\nAangevinkt: " +
                      Joined(ticked, u", ") +
                      u".\nTijd, score en vraagnummer: in de statusbalk "
                      u"(Orca: Insert+Enter op het numeriek klavier, twee keer; "
                      u"op een laptop: Caps Lock+/, twee keer). "
                      u"Nog 10, 5 en 2 minuten en nog 1 minuut worden gemeld.";
    }
    if (description != m_startDescription) {
        m_startDescription = description;
        m_reader.SetDescription(IDOK, description);
    }
}

// A tick on one option that clears another one (the two modes, the two kinds of feedback) is
// seen at once on the screen; a screen reader hears of the tick only.
void ExamAccessibility::NoticeOptionsCleared()
{
    const int focus = m_reader.FocusedControl();
    bool ticked = false;
    for (int option : kOptions) ticked = ticked || option == focus;
    if (!ticked) return;
    std::vector<std::u16string> cleared;
    for (int i = 0; i < 4; ++i)
        if (kOptions[i] != focus && m_optionMarks[i] && !m_reader.IsChecked(kOptions[i]))
            cleared.push_back(m_reader.Name(kOptions[i]) + u": niet meer aangevinkt");
    if (cleared.empty()) return;
    if (kOptions[0] == focus || kOptions[1] == focus)  // the mode sets the time
        cleared.push_back(u"Tijd: " + SpokenTime(m_dlg.Shown(IDC_EDIT_TIME).text));
    Notify(Joined(cleared, u". "));
}
