#pragma once
// An edit (or a grid cell's editor) that holds an amount: typing or pasting never makes its text
// anything but blanks, an optional minus, digits and at most one point. A text put there by the
// program itself (a record as stored) is left as it is, and while it is not such a number any edit
// that shortens or mends it still gets through.
class QLineEdit;

void ograniczDoKwoty(QLineEdit *pole);
