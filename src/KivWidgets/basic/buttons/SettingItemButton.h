#pragma once

#include "kivwidgets_global.h"

#include <QPushButton>
#include <QVariant>

class QLabel;

// A choice row of a settings list: title, optional explanation and a check
// mark on the right. The host decides what is chosen and calls setChecked.
class KIVWIDGETS_EXPORT SettingItemButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SettingItemButton(QWidget *parent = nullptr);
    ~SettingItemButton() override;

    void setTitle(const QString &title);
    void setContent(const QString &content);
    void setChecked(bool checked);
    // Whether the check mark shows, so false while the row itself is hidden.
    bool isChecked() const;
    void setData(const QVariant &data) { m_data = data; }
    QVariant data() const { return m_data; }
    void setEnabled(bool enabled);

private:
    void initUI();
    void updateHeight();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_checkedIconLabel = nullptr;
    QVariant m_data;
};

// A one-line row for a language, with the same check mark.
class KIVWIDGETS_EXPORT LanguageItemButton : public QPushButton
{
    Q_OBJECT

public:
    explicit LanguageItemButton(QWidget *parent = nullptr);
    ~LanguageItemButton() override;

    void setLanguage(const QString &language);
    void setChecked(bool checked);
    bool isChecked() const;
    void setData(const QVariant &data) { m_data = data; }
    QVariant data() const { return m_data; }

private:
    void initUI();

    QLabel *m_languageLabel = nullptr;
    QLabel *m_checkedIconLabel = nullptr;
    QVariant m_data;
};

// An option row with a check-box picture on the left, title and optional explanation.
class KIVWIDGETS_EXPORT SettingItemCheckBox : public QPushButton
{
    Q_OBJECT

public:
    explicit SettingItemCheckBox(QWidget *parent = nullptr);
    ~SettingItemCheckBox() override;

    void setTitle(const QString &title);
    void setContent(const QString &content);
    // Until the first call no check-box picture shows.
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setData(const QVariant &data) { m_data = data; }
    QVariant data() const { return m_data; }
    void setEnabled(bool enabled);

private:
    void initUI();
    void updateHeight();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_checkIconLabel = nullptr;
    bool m_checked = false;
    QVariant m_data;
};
