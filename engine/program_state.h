#pragma once

#include <cstring>
#include <type_traits>

// The program-wide state of the exam, listed once in the file of each concern that owns it:
//
//     #define EXAM_CLOCK_STATE(X) X(std::uint8_t, g_nMinutes, , 20) ...
//     EXAM_CLOCK_STATE(VIZORA_DEFINE_STATE)
//
// Each entry is X(type, name, array extent or nothing, load value). The same list defines the
// variables with their load values and writes those values back in RestoreLoadedProgram, so a
// variable added to a list is restored as it is defined.
// A type, a name and an extent cannot stand in parentheses in a declaration.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VIZORA_DEFINE_STATE(type, name, extent, loaded) type name extent = loaded;
#define VIZORA_RESTORE_STATE(type, name, extent, loaded)   \
    {                                                      \
        static const type kLoaded extent = loaded;         \
        static_assert(std::is_trivially_copyable_v<type>); \
        static_assert(sizeof kLoaded == sizeof name);      \
        std::memcpy(&name, &kLoaded, sizeof name);         \
    }
// NOLINTEND(bugprone-macro-parentheses)

// Each concern's state back at its load values.
void RestoreClockState();
void RestoreFlowState();
void RestoreDrawState();

// Every program-wide variable of the exam back at its load value, the generator at 1 included:
// the program as it stands when it has just been loaded, before its window opens.
void RestoreLoadedProgram();
