#pragma once

class QLabel;
class QLayout;
class QString;
class QVBoxLayout;
class QWidget;

// Pieces the settings rows share.
namespace SettingRow {

// "<Class>{border:none;...}" with the hover and pressed looks of a row.
QString rowStyleSheet(const char *className);

// The title over the (hidden) content label, both children of row.
QVBoxLayout *createTextColumn(QWidget *row, QLabel **title, QLabel **content);

// The hidden 16 x 16 check mark in its holder, both children of row.
QWidget *createCheckedMark(QWidget *row, QLabel **mark);

// Fixes the labels' and the row's heights to the measured texts.
void fitHeight(QWidget *row, QLabel *title, QLabel *content);

// Full colours while enabled, half opacity while not.
void styleTexts(QLabel *title, QLabel *content, bool enabled);

} // namespace SettingRow
