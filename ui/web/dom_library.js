// The web layer's calls into the page: thin entries into VZ (page.js), the page's side of the
// layer. vz_get_message is the one call that waits; Asyncify suspends the program's stack there.
mergeInto(LibraryManager.library, {
  vz_get_message: function(out) {
    // A message waiting is taken at once; but when the program's stack is being rewound after a
    // wait, the message that ended it was taken already, and Asyncify has to see the call again.
    if (VZ.queue.length && Asyncify.state === Asyncify.State.Normal) return VZ.take(out);
    return Asyncify.handleAsync(async function() {
      if (!VZ.queue.length) await VZ.nextMessage();
      VZ.take(out);
    });
  },
  vz_create_dialog: function(owner, templateId, caption, cx, cy) {
    return VZ.createDialog(owner, templateId, VZ.str(caption), cx, cy);
  },
  vz_add_control: function(hwnd, kind, id, text, x, y, cx, cy, style) {
    VZ.addControl(hwnd, kind, id, VZ.str(text), x, y, cx, cy, style >>> 0);
  },
  vz_show_dialog: function(hwnd) { VZ.showDialog(hwnd); },
  vz_destroy_dialog: function(hwnd) { VZ.destroyDialog(hwnd); },
  vz_set_text: function(hwnd, id, text) { VZ.setText(hwnd, id, VZ.str(text)); },
  vz_show_control: function(hwnd, id, show) { VZ.showControl(hwnd, id, show); },
  vz_enable_control: function(hwnd, id, enable) { VZ.enableControl(hwnd, id, enable); },
  vz_get_check: function(hwnd, id) { return VZ.getCheck(hwnd, id); },
  vz_set_check: function(hwnd, id, checked) { VZ.setCheck(hwnd, id, checked); },
  vz_menu_append: function(hwnd, flags, id, text) { VZ.menuAppend(hwnd, flags, id, VZ.str(text)); },
  vz_message_box: function(owner, text, title) {
    return VZ.messageBox(owner, VZ.str(text), VZ.str(title));
  },
  vz_close_box: function(hwnd) { VZ.closeBox(hwnd); },
  vz_set_timer: function(hwnd, id, ms) { VZ.setTimer(hwnd, id, ms); },
  vz_kill_timer: function(hwnd, id) { VZ.killTimer(hwnd, id); },
  vz_program_ended: function() { VZ.programEnded(); },
  vz_sr_label_by: function(hwnd, id, labelId) { VZ.labelBy(hwnd, id, labelId); },
  vz_sr_label_by_text: function(hwnd, id, text) { VZ.labelByText(hwnd, id, VZ.str(text)); },
  vz_sr_describe: function(hwnd, id, text) { VZ.describe(hwnd, id, VZ.str(text)); },
  vz_sr_status: function(hwnd, id, text) { VZ.status(hwnd, id, VZ.str(text)); },
  vz_sr_notify: function(text) { VZ.notify(VZ.str(text)); },
  vz_sr_watch_focus: function(hwnd, id) { VZ.watchFocus(hwnd, id); },
  vz_sr_visible: function(hwnd, id) { return VZ.visible(hwnd, id); },
  vz_sr_focused: function(hwnd) { return VZ.focused(hwnd); },
  vz_sr_set_focus: function(hwnd, id) { VZ.setFocus(hwnd, id); },
});
