#pragma once
// Coordinate fields take a typed comma as the decimal point: "." goes in at the
// cursor (over a selection) and the comma itself never arrives.

class QLineEdit;

void typeCommaAsPoint(QLineEdit* field);
