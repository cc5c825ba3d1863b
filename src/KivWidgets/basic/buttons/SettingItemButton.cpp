/*
 * Builds three kinds of clickable settings row from the pieces in SettingRow and forwards texts
 * and states to their labels. Each constructor creates the labels in initUI first, since the
 * setters use them without a null check, and then gives the row a style sheet keyed to its class
 * name. In the two rows with a title and an explanation, a new text leads through updateHeight to
 * a new fixed height. Clicks don't alter the chosen state here; it changes only through
 * setChecked.
 */
#include "basic/buttons/SettingItemButton.h"

#include "basic/buttons/SettingRow_p.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

constexpr int kCheckBoxSide = 20;

} // namespace

SettingItemButton::SettingItemButton(QWidget *parent) : QPushButton(parent)
{
    initUI();
    // The string has to match the class name, because the sheet uses it as a type selector;
    // otherwise the row would lose its hover and pressed looks.
    setStyleSheet(SettingRow::rowStyleSheet("SettingItemButton"));
}

SettingItemButton::~SettingItemButton() = default;

void SettingItemButton::initUI()
{
    QVBoxLayout *column = SettingRow::createTextColumn(this, &m_titleLabel, &m_contentLabel);
    QWidget *holder = SettingRow::createCheckedMark(this, &m_checkedIconLabel);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(32);
    // The column has no parent until this call hands it to the row's layout.
    row->addLayout(column);
    row->addWidget(holder);
}

void SettingItemButton::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    updateHeight();
}

void SettingItemButton::setContent(const QString &content)
{
    m_contentLabel->setText(content);
    // createTextColumn leaves this label hidden, so a row without an explanation shows the title
    // alone until show() brings the label into the column.
    m_contentLabel->show();
    updateHeight();
}

void SettingItemButton::setChecked(bool checked)
{
    m_checkedIconLabel->setVisible(checked);
}

bool SettingItemButton::isChecked() const
{
    return m_checkedIconLabel->isVisible();
}

void SettingItemButton::setEnabled(bool enabled)
{
    QPushButton::setEnabled(enabled);
    // The label sheets fix their own colours, so disabling the button alone would not fade the
    // texts.
    SettingRow::styleTexts(m_titleLabel, m_contentLabel, enabled);
}

void SettingItemButton::updateHeight()
{
    SettingRow::fitHeight(this, m_titleLabel, m_contentLabel);
}

LanguageItemButton::LanguageItemButton(QWidget *parent) : QPushButton(parent)
{
    initUI();
    setStyleSheet(SettingRow::rowStyleSheet("LanguageItemButton"));
}

LanguageItemButton::~LanguageItemButton() = default;

void LanguageItemButton::initUI()
{
    m_languageLabel = new QLabel(this);
    m_languageLabel->setObjectName(QStringLiteral("languageLabel"));
    m_languageLabel->setWordWrap(false);
    m_languageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_languageLabel->setStyleSheet(
        QStringLiteral("QLabel#languageLabel{font-size: 14px;font-weight:400;color: #1A1A1A;}"));
    QWidget *holder = SettingRow::createCheckedMark(this, &m_checkedIconLabel);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->addWidget(m_languageLabel);
    // The stretch takes the spare width, which keeps the name at the left and the mark at the
    // right edge.
    row->addStretch();
    row->addWidget(holder);
}

void LanguageItemButton::setLanguage(const QString &language)
{
    m_languageLabel->setText(language);
}

void LanguageItemButton::setChecked(bool checked)
{
    m_checkedIconLabel->setVisible(checked);
}

bool LanguageItemButton::isChecked() const
{
    // isVisible also depends on the ancestors, so after setChecked(true) this still returns false
    // until the row itself is shown.
    return m_checkedIconLabel->isVisible();
}

SettingItemCheckBox::SettingItemCheckBox(QWidget *parent) : QPushButton(parent)
{
    initUI();
    setStyleSheet(SettingRow::rowStyleSheet("SettingItemCheckBox"));
}

SettingItemCheckBox::~SettingItemCheckBox() = default;

void SettingItemCheckBox::initUI()
{
    QVBoxLayout *column = SettingRow::createTextColumn(this, &m_titleLabel, &m_contentLabel);
    m_checkIconLabel = new QLabel(this);
    m_checkIconLabel->setObjectName(QStringLiteral("checkedIconLabel"));
    m_checkIconLabel->setFixedSize(kCheckBoxSide, kCheckBoxSide);
    m_checkIconLabel->setStyleSheet(QStringLiteral("QLabel#checkedIconLabel[CheckStatus='Check']{image: "
                                                   "url(':/settings/images/settings/checkbox_checked_icon.svg');}"
                                                   "QLabel#checkedIconLabel[CheckStatus='Uncheck']{image: "
                                                   "url(':/settings/images/settings/checkbox_uncheck_icon.svg');}"));
    auto *holder = new QWidget(this);
    holder->setFixedWidth(kCheckBoxSide);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    holderLayout->addWidget(m_checkIconLabel);
    // The stretch below the picture holds it at the top, beside the first title line, when the
    // texts wrap and the row grows.
    holderLayout->addStretch();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 10, 12, 10);
    row->setSpacing(8);
    row->addWidget(holder);
    row->addLayout(column);
}

void SettingItemCheckBox::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    updateHeight();
}

void SettingItemCheckBox::setContent(const QString &content)
{
    m_contentLabel->setText(content);
    m_contentLabel->show();
    updateHeight();
}

void SettingItemCheckBox::setChecked(bool checked)
{
    m_checked = checked;
    m_checkIconLabel->setProperty("CheckStatus", checked ? QStringLiteral("Check") : QStringLiteral("Uncheck"));
    // Property selectors are matched when a widget is polished, so changing CheckStatus alone
    // could leave the old picture; unpolish and polish make the style read it again.
    m_checkIconLabel->style()->unpolish(m_checkIconLabel);
    m_checkIconLabel->style()->polish(m_checkIconLabel);
    update();
}

void SettingItemCheckBox::setEnabled(bool enabled)
{
    QPushButton::setEnabled(enabled);
    SettingRow::styleTexts(m_titleLabel, m_contentLabel, enabled);
}

void SettingItemCheckBox::updateHeight()
{
    SettingRow::fitHeight(this, m_titleLabel, m_contentLabel);
}
