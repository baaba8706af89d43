#pragma once

#include "win_app.h"

// The application: its start-up runs the exam window modally, and the program ends with it.
class CVizoraApp : public CWinApp {
public:
    CVizoraApp();
    bool InitInstance() override;
};

extern CVizoraApp theApp;  // defined beside main()
