#pragma once

// The page's side of the web layer (dom_library.js): the dialogs and boxes as elements of the
// page, their controls, the timers and the queue of what the user and the timers give. Windows
// are numbered handles; texts are null-terminated UTF-16.
extern "C" {

// What the page's queue holds: one message each, for the window it names.
enum WebMessageKind : int {
    kWebCommand = 1,     // a click on the control id
    kWebDefault = 2,     // Enter outside a push button: the default button's click
    kWebCancel = 3,      // Escape or the close box
    kWebSysCommand = 4,  // a command of the window menu, id
    kWebTimer = 5,       // a tick of timer id
    kWebBoxClosed = 6,   // the box's OK, Escape or close
    kWebFocusLeft = 7,   // the focus has left the control id, which asked to hear of it
};
struct WebMessage {
    int kind;
    int hwnd;
    int id;
};

// Waits, with the program's stack suspended (Asyncify), until the queue holds a message.
void vz_get_message(WebMessage* message);

// A dialog of the template with this id: the page's own window when it has no owner, else a
// modal dialog over its owner. Width and height are in dialog units.
int vz_create_dialog(int ownerHwnd, int templateId, const char16_t* caption, int cx, int cy);
void vz_add_control(int hwnd, int kind, int id, const char16_t* text, int x, int y, int cx, int cy,
                    unsigned style);
void vz_show_dialog(int hwnd);
void vz_destroy_dialog(int hwnd);

void vz_set_text(int hwnd, int id, const char16_t* text);
void vz_show_control(int hwnd, int id, int show);
void vz_enable_control(int hwnd, int id, int enable);
int vz_get_check(int hwnd, int id);
void vz_set_check(int hwnd, int id, int checked);

void vz_menu_append(int hwnd, unsigned flags, unsigned id, const char16_t* text);

// A box with OK only, modal to its owner; closing it puts kWebBoxClosed on the queue.
int vz_message_box(int ownerHwnd, const char16_t* text, const char16_t* title);
void vz_close_box(int hwnd);

// Timer id of the window: a tick every periodMs by the monotonic clock, every one that fell due
// while the page was held back delivered in order. Killing it drops the ticks still queued.
void vz_set_timer(int hwnd, unsigned id, unsigned periodMs);
void vz_kill_timer(int hwnd, unsigned id);

// The program has ended: the page says so and offers to start again.
void vz_program_ended();

// What a screen reader hears beyond the elements' own names and roles.
void vz_sr_label_by(int hwnd, int id, int labelId);
void vz_sr_label_by_text(int hwnd, int id, const char16_t* text);
void vz_sr_describe(int hwnd, int id, const char16_t* text);
// The group box around the control is the window's status, described by the text.
void vz_sr_status(int hwnd, int insideId, const char16_t* text);
void vz_sr_notify(const char16_t* text);
void vz_sr_watch_focus(int hwnd, int id);
int vz_sr_visible(int hwnd, int id);
// The control of the window that has the focus; 0 when none has it.
int vz_sr_focused(int hwnd);
void vz_sr_set_focus(int hwnd, int id);
}
