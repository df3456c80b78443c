#pragma once
// The main window's control table: one record per control, in creation order (a
// container before the controls inside it). The first 60 controls (the general
// options page, the wizard buttons, the section list with the option page panel and
// the first option controls) and the later ones are kept in two files; together they
// are allControlRecords().

#include "windows/controlfactory.h"

#include <vector>

namespace MainWindow {

// Size of the content area below the menu bar, as designed.
constexpr int ContentWidth = 670;
constexpr int ContentHeight = 530;
constexpr int ContentMinHeight = 520;

// Controls 1 to 60: the first two creation groups (controlrecords.cpp).
const std::vector<Controls::Record>& firstControlRecords();

// Controls 61 to 225: the other option pages, the special-cache page, the link label
// and the update timer (optionpagerecords.cpp).
const std::vector<Controls::Record>& laterControlRecords();

// Every control of the window, in creation order.
const std::vector<Controls::Record>& allControlRecords();

} // namespace MainWindow
