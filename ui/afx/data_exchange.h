#pragma once

#include <cstdint>
#include <string>

class CDialogEx;

// One run of a dialog's data exchange. The program only ever copies members to controls
// (m_bSaveAndValidate false); nothing is read back.
struct CDataExchange {
    CDialogEx* m_pDlgWnd;
    bool m_bSaveAndValidate;
};

// A text control shows the text; it is written only when it differs from what it was last given.
void DDX_Text(CDataExchange* pDX, int controlId, std::u16string& value);
// A byte shown as a decimal number without leading zeros.
void DDX_Text(CDataExchange* pDX, int controlId, std::uint8_t& value);
// The radio run that starts at firstId: the radio at this index is checked, the others are not;
// an index outside the run leaves all of them unchecked.
void DDX_Radio(CDataExchange* pDX, int firstId, std::int32_t& value);
// A check mark: 1 checked, anything else unchecked.
void DDX_Check(CDataExchange* pDX, int controlId, std::int32_t& value);
// A range check that applies only when values are read back.
void DDV_MinMaxInt(CDataExchange* pDX, std::int32_t value, std::int32_t minVal,
                   std::int32_t maxVal);
