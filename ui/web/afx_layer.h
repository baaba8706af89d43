#pragma once

// What the web layer adds to the API of ../afx/: the handles that the application's classes hold.
// The page's icon is its own file (index.html names it), and the window menu is the menu in the
// caption, built on the page.
struct WebIcon {
    unsigned id = 0;
};
struct WebMenu;
using HICON = WebIcon;
using HMENU = WebMenu*;

class CDialogFrame;
using CWnd = CDialogFrame;
