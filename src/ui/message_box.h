#pragma once
// Message boxes wide enough for their whole title: Qt sizes a box by its text alone, and a
// short text under a long caption ("Практика 12. Ввод исходных данных") gets its title cut.
#include <QMessageBox>

namespace qor {

// The room a title needs on the window's frame, besides its letters: icon and buttons.
inline constexpr int kTitleBarRoom = 120;

// The width a window needs for its whole title on the frame.
int TitleBarWidth(const QWidget& window);

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// Makes `box` at least as wide as its title needs.
void WidenForTitle(QMessageBox& box);

} // namespace qor
