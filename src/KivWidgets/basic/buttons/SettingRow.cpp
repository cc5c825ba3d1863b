/*
 * Supplies the label styling, check mark and height arithmetic of the settings rows. A row gets
 * its two labels from createTextColumn, then passes the same labels to fitHeight after a text
 * change and to styleTexts when it is enabled or disabled. The object names set on the labels tie
 * them to the sheets, so names and selectors must change together.
 */
#include "basic/buttons/SettingRow_p.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

const QString kTitleSheet = QStringLiteral("QLabel#titleLabel{font-size: 14px;font-weight:400;color: #1A1A1A;}");
const QString kContentSheet = QStringLiteral("QLabel#contentLabel{font-size: 12px;font-weight:400;color: #868686;}");
const QString kDisabledTitleSheet
    = QStringLiteral("QLabel#titleLabel{font-size: 14px;font-weight:400;color: rgba(26, 26, 26, 0.5);}");
const QString kDisabledContentSheet
    = QStringLiteral("QLabel#contentLabel{font-size: 12px;font-weight:400;color: rgba(134, 134, 134, 0.5);}");

// Texts are measured at this width whatever the row's real width is.
constexpr int kMeasureWidth = 436;
constexpr int kMeasureHeight = 1000;
constexpr int kMinTitleHeight = 20;
constexpr int kMinContentHeight = 17;
// Covers the 10 + 10 vertical margins that the text rows set, with 4 to spare.
constexpr int kRowPadding = 24;
constexpr int kContentSpacing = 4;
constexpr int kMarkSide = 16;

QLabel *textLabel(QWidget *row, const QString &name, const QString &sheet)
{
    auto *label = new QLabel(row);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(sheet);
    return label;
}

// Word-wraps the text inside the measuring rectangle and takes the height of the result, but no
// less than minimum, so an empty text still gets the height of a line.
int measuredHeight(QLabel *label, int minimum)
{
    // The style sheet's font applies only once the label is polished.
    label->ensurePolished();
    const QRect bounds = label->fontMetrics().boundingRect(
        QRect(0, 0, kMeasureWidth, kMeasureHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    return qMax(minimum, bounds.height());
}

void repolish(QWidget *widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

namespace SettingRow {

QString rowStyleSheet(const char *className)
{
    const QString name = QString::fromLatin1(className);
    // One arg call fills every %1, so the class name lands in the plain, hover and pressed rules
    // alike.
    return QStringLiteral("%1{border:none;background: transparent;border-radius: 8px;}%1:hover{background: #F5F5F5;}"
                          "%1:pressed{background: #F5F5F5;}")
        .arg(name);
}

QVBoxLayout *createTextColumn(QWidget *row, QLabel **title, QLabel **content)
{
    *title = textLabel(row, QStringLiteral("titleLabel"), kTitleSheet);
    *content = textLabel(row, QStringLiteral("contentLabel"), kContentSheet);
    (*content)->hide();
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kContentSpacing);
    column->addWidget(*title);
    column->addWidget(*content);
    return column;
}

QWidget *createCheckedMark(QWidget *row, QLabel **mark)
{
    auto *holder = new QWidget(row);
    holder->setFixedSize(kMarkSide, kMarkSide);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    *mark = new QLabel(row);
    (*mark)->setObjectName(QStringLiteral("checkedIconLabel"));
    (*mark)->setFixedSize(kMarkSide, kMarkSide);
    (*mark)->hide();
    (*mark)->setStyleSheet(
        QStringLiteral("QLabel#checkedIconLabel{image: url(':/settings/images/settings/item_checked_icon.svg');}"));
    // The layout makes holder the mark's parent. Hiding the mark leaves the fixed-size holder in
    // place, so the texts don't shift when the choice changes.
    layout->addWidget(*mark);
    return holder;
}

// A title measuring 20 or less gives a row of 20 + 24 = 44. A content text measuring 17 or less
// adds 17 + 4, for 65 in all. An empty content adds nothing, not even the spacing.
void fitHeight(QWidget *row, QLabel *title, QLabel *content)
{
    const int titleHeight = measuredHeight(title, kMinTitleHeight);
    title->setFixedHeight(titleHeight);
    int rowHeight = titleHeight + kRowPadding;
    if (!content->text().isEmpty()) {
        const int contentHeight = measuredHeight(content, kMinContentHeight);
        content->setFixedHeight(contentHeight);
        rowHeight += contentHeight + kContentSpacing;
    }
    row->setFixedHeight(rowHeight);
}

void styleTexts(QLabel *title, QLabel *content, bool enabled)
{
    // Both variants keep the same font sizes, so heights already set by fitHeight stay valid.
    title->setStyleSheet(enabled ? kTitleSheet : kDisabledTitleSheet);
    content->setStyleSheet(enabled ? kContentSheet : kDisabledContentSheet);
    repolish(title);
    repolish(content);
}

} // namespace SettingRow
