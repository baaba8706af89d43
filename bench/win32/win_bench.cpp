// Runs Windows programs in turn and measures each from outside, as make bench does on Linux with
// map_watch: the time from CreateProcess until the program waits for input with its window shown,
// and its peak working set once its window has settled. Runs under Wine.
//   win_bench SETTLE_MS ROUNDS NAME=EXE...
// One warm-up round, then ROUNDS rounds in an order that rotates every round; prints one JSON
// line: {"runs": {"NAME": [{"startup_ms": ..., "peak_working_set_kib": ...}, ...], ...}}.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Program {
    std::wstring name;
    std::wstring exe;
    std::vector<std::pair<double, unsigned long long>> runs;
};

struct Search {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindShown(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->pid || !IsWindowVisible(hwnd)) return TRUE;
    search->found = hwnd;
    return FALSE;
}

HWND ShownWindow(DWORD pid)
{
    Search search{pid, nullptr};
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

[[noreturn]] void Fail(const wchar_t* what, const std::wstring& exe)
{
    std::fwprintf(stderr, L"win_bench: %ls: %ls (error %lu)\n", exe.c_str(), what, GetLastError());
    std::exit(1);
}

// One start: milliseconds until the program is idle with its window shown, and its peak working
// set in KiB after it has settled.
std::pair<double, unsigned long long> Measure(const std::wstring& exe, DWORD settleMs)
{
    LARGE_INTEGER frequency, start, shown;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring command = L"\"" + exe + L"\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &si, &pi))
        Fail(L"cannot start", exe);
    if (WaitForInputIdle(pi.hProcess, 30000) != 0) Fail(L"never waited for input", exe);
    // Idle before its window is shown would be too early: the measure ends at both.
    for (int i = 0; !ShownWindow(pi.dwProcessId); ++i) {
        if (i == 30000) Fail(L"showed no window", exe);
        Sleep(1);
    }
    QueryPerformanceCounter(&shown);
    Sleep(settleMs);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(pi.hProcess, &counters, sizeof counters))
        Fail(L"no memory counters", exe);
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 30000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const double ms = 1000.0 * static_cast<double>(shown.QuadPart - start.QuadPart) /
                      static_cast<double>(frequency.QuadPart);
    return {ms, counters.PeakWorkingSetSize / 1024};
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc < 4) {
        std::fwprintf(stderr, L"usage: win_bench SETTLE_MS ROUNDS NAME=EXE...\n");
        return 2;
    }
    const DWORD settleMs = std::wcstoul(argv[1], nullptr, 10);
    const int rounds = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        const std::wstring arg = argv[i];
        const std::size_t eq = arg.find(L'=');
        if (eq == std::wstring::npos) return 2;
        programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}});
    }
    const std::size_t n = programs.size();
    for (int round = 0; round <= rounds; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t i = (k + static_cast<std::size_t>(round)) % n;
            if (round % 2) i = n - 1 - i;
            const auto run = Measure(programs[i].exe, settleMs);
            if (round > 0) programs[i].runs.push_back(run);
        }
    }
    std::wstring out = L"{\"runs\": {";
    for (std::size_t i = 0; i < n; ++i) {
        out += (i ? L", \"" : L"\"") + programs[i].name + L"\": [";
        for (std::size_t r = 0; r < programs[i].runs.size(); ++r) {
            wchar_t sample[96];
            std::swprintf(sample, 96, L"%ls{\"startup_ms\": %.3f, \"peak_working_set_kib\": %llu}",
                          r ? L", " : L"", programs[i].runs[r].first, programs[i].runs[r].second);
            out += sample;
        }
        out += L"]";
    }
    out += L"}}\n";
    std::fputws(out.c_str(), stdout);
    return 0;
}
