/*
 * Keeps a label's colour in step with the check box beside it. The box holds the only copy of the
 * checked state, and both user clicks and setChecked end in updateTextStyleSheet, which reads it
 * back. Only clicks are reported through the clicked signal, so a host that calls setChecked gets
 * no echo.
 */
#include "tips/inroom/CheckBoxRightIcon.h"

#include "KivColor.h"
#include "StyleSheetFactory.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kRowHeight = 24;

} // namespace

CheckBoxRightIcon::CheckBoxRightIcon(const QString &text, QWidget *parent) : QWidget(parent)
{
    setFixedHeight(kRowHeight);
    setStyleSheet(QStringLiteral("QWidget{background:transparent;}"));

    m_textLabel = new QLabel(this);
    m_textLabel->setText(text);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_checkBox = new QCheckBox(this);
    m_checkBox->setStyleSheet(
        StyleSheetFactory::classroomStyleSheetInstance()->styleSheet(StyleSheetFactory::kCheckBox));
    m_checkBox->setFixedSize(kRowHeight, kRowHeight);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_textLabel);
    layout->addStretch();
    layout->addWidget(m_checkBox);

    // Recolour first, so listeners of clicked see the new look.
    connect(m_checkBox, &QCheckBox::clicked, this, &CheckBoxRightIcon::updateTextStyleSheet);
    connect(m_checkBox, &QCheckBox::clicked, this, &CheckBoxRightIcon::clicked);
    updateTextStyleSheet();
}

void CheckBoxRightIcon::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
    // QCheckBox emits clicked for user action but not for setChecked, so the recolouring has to be
    // called here.
    updateTextStyleSheet();
}

bool CheckBoxRightIcon::isChecked() const
{
    return m_checkBox->isChecked();
}

void CheckBoxRightIcon::setCheckBoxFocusPolicy(Qt::FocusPolicy policy)
{
    m_checkBox->setFocusPolicy(policy);
    m_textLabel->setFocusPolicy(policy);
}

// A new style sheet replaces the label's previous one entirely, so the background and font size
// are repeated with each colour.
void CheckBoxRightIcon::updateTextStyleSheet()
{
    const QColor color = KivColor::textColor(m_checkBox->isChecked() ? 0 : 2);
    m_textLabel->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;font-size:12px;color:%1;}").arg(toString(color)));
}
