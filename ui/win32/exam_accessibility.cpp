/*
 * Constructs and destroys ExamAccessibility, doing no work and ignoring the dialog it is given.
 */
#include "exam_accessibility.h"

ExamAccessibility::ExamAccessibility(CDialogEx&) {}

ExamAccessibility::~ExamAccessibility() = default;
