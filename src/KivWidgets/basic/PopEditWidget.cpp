/*
 * Builds the panel from a wrapping plain-text editor above a stack of pages, one of which holds
 * the OK button. A click on it emits ok() without the text, so a receiver reads that through
 * text(). setReadOnly switches the editor, the visible page and the stack's height together; until
 * it is called, the empty page is shown.
 */
#include "PopEditWidget.h"

#include "KivPlainTextEdit.h"
#include "TrId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kButtonWidth = 86;
constexpr int kButtonHeight = 28;
constexpr int kEditableStackHeight = 51;
constexpr int kReadOnlyStackHeight = 20;
// The values are positions in the stack, so they must follow the order of the addWidget calls in
// the constructor.
enum StackPage { EmptyPage = 0, OkPage = 1 };

} // namespace

PopEditWidget::PopEditWidget(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_editor(new KivPlainTextEdit(true, this)), m_buttonStack(new QStackedWidget(this))
{
    m_editor->setLineWrapMode(QTextEdit::WidgetWidth);
    // With no horizontal scroll bar, a long word must be able to break anywhere, or its end would
    // be out of sight.
    m_editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->document()->setDocumentMargin(5);
    m_editor->setAcceptRichText(false);
    m_editor->setContextMenuPolicy(Qt::NoContextMenu);
    m_editor->setStyleSheet(QStringLiteral(
        "KivPlainTextEdit{background: #FFFFFF; border: 1px solid #E8E8E8; border-radius: 3px;color: #808080; "
        "font-size: 14px;selection-background-color: #0078D7; selection-color: #FFFFFF;}"));
    m_editor->insertPlainText(text);

    auto *okButton = new QPushButton(trId("ID_ok"));
    okButton->setFixedSize(kButtonWidth, kButtonHeight);
    connect(okButton, &QPushButton::clicked, this, &PopEditWidget::ok);

    auto *okRow = new QWidget;
    auto *okLayout = new QHBoxLayout(okRow);
    okLayout->setSpacing(0);
    okLayout->setContentsMargins(0, 0, 0, 0);
    okLayout->addStretch();
    okLayout->addWidget(okButton);

    auto *emptyPage = new QWidget;
    emptyPage->setFixedSize(kButtonWidth, kButtonHeight);

    auto *teacherOnly = new QLabel(trId("ID_OnlyTeacherCanEdit"));

    m_buttonStack->addWidget(emptyPage);
    m_buttonStack->addWidget(okRow);
    m_buttonStack->addWidget(teacherOnly);
    m_buttonStack->setFixedHeight(kEditableStackHeight);
    m_buttonStack->setCurrentIndex(EmptyPage);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addWidget(m_buttonStack);
    layout->addStretch();
    layout->setSpacing(0);
    layout->setContentsMargins(20, 14, 20, 4);

    // A QWidget subclass paints the background and border of its style sheet only with this
    // attribute or with a paintEvent of its own that draws them.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "PopEditWidget{background: #ffffff;border: none;border-bottom-left-radius: 3px;border-bottom-right-radius: "
        "3px;}PopEditWidget QPushButton{background-color: #009265;border-radius: 2px;font-size: 12px;color: "
        "#FFFFFF;}PopEditWidget QPushButton:hover{background-color: #0C8962;}PopEditWidget "
        "QPushButton:pressed{background-color: #00835A;}PopEditWidget QLabel {color:#666666;}"));
}

PopEditWidget::~PopEditWidget() = default;

void PopEditWidget::setText(const QString &text)
{
    // On an empty editor, "ab" followed by "cd" gives "abcd", as the cursor stays behind the
    // inserted text.
    m_editor->insertPlainText(text);
    if (!m_editor->isReadOnly())
        m_editor->setFocus();
}

QString PopEditWidget::text() const
{
    return m_editor->toPlainText();
}

void PopEditWidget::setMaxLength(int length)
{
    m_editor->setMaxLength(length);
}

void PopEditWidget::setNoEnterInput(bool noEnter)
{
    m_editor->setNoEnterInput(noEnter);
}

void PopEditWidget::setReadOnly(bool readOnly)
{
    m_editor->setReadOnly(readOnly);
    m_buttonStack->setCurrentIndex(readOnly ? EmptyPage : OkPage);
    m_buttonStack->setFixedHeight(readOnly ? kReadOnlyStackHeight : kEditableStackHeight);
}

void PopEditWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each show moves the focus to the editor, in read-only mode too, whereas setText does so only
    // when it is editable.
    m_editor->setFocus();
}
