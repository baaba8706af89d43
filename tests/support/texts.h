#pragma once

#include <string>

std::string Utf8(const std::u16string& text);
std::u16string Utf16(const std::string& text);

// Every character Windows-1252 can hold, plus CR and LF.
bool IsWindows1252Text(const std::u16string& text);

// Equality of texts as bytes: the driver's checks compare long texts on every event.
bool Same(const std::u16string& a, const std::u16string& b);
bool Same(const std::u16string& a, const char16_t* b);

bool Contains(const std::u16string& text, const std::u16string& part);

// ASCII, with '?' for anything beyond it: for messages.
std::string Narrow(const std::u16string& text);

// A fault that support code finds outside a check of its own, such as a text that no control of
// the window could show. The test runner says where it goes (GoogleTest: a failure of the running
// test); without a reporter the fault is printed and the program aborts.
using FaultReporter = void (*)(const std::string& fault);
void SetFaultReporter(FaultReporter reporter);
void ReportFault(const std::string& fault);
