#pragma once

#include "basic/KivBaseLineEdit.h"

#include <QMargins>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QSize>
#include <QString>

class KivClustomNormalWidget;
class KivListView;
class KivSearchLineEdit;
class KivZoneFilterProxyModel;
class QAbstractItemModel;
class QListView;
class QPushButton;
class QTimer;

// A narrow line edit for a calling code with a dropdown button and a pop-up:
// a filter box above the rows of a source model. Digits filter by number,
// other text by name; group headers stay while a row of their group does.
class KIVWIDGETS_EXPORT KivCompleteLineEdit : public KivBaseLineEdit
{
    Q_OBJECT

public:
    explicit KivCompleteLineEdit(QWidget *parent = nullptr);
    explicit KivCompleteLineEdit(const QString &text, QWidget *parent = nullptr);
    ~KivCompleteLineEdit() override;

    static constexpr int kSuppressMs = 200;

    void setModel(QAbstractItemModel *model);
    // Text the content must start with; typing without it adds it.
    void setPrefix(const QString &prefix);
    void setPopupOffset(const QPoint &offset);
    void setMaxVisibleItems(int count);
    void setMargins(const QMargins &margins);
    // A valid size fixes the pop-up; it is then only moved.
    void setPopupSize(const QSize &size);
    void setDropdownEnable(bool enable);
    void setDropdownIcon(const QString &icon, const QString &hoverIcon);
    void setDropdownIconSize(const QSize &size);
    void setDefaultCurrentRow(int row);
    // Shows the first row that reads exactly text, else "+86".
    void setText(const QString &text);
    void hidePopup();
    QListView *popup() const;
    QWidget *popupWidget() const;
    void updateLineEidtStyleSheet(const QString &styleSheet);

    virtual void adjustHeight();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    KivSearchLineEdit *searchLineEdit() const { return m_searchLineEdit; }
    KivZoneFilterProxyModel *proxyModel() const { return m_proxyModel; }
    bool isSuppressing() const;
    void stopSuppressing();
    // Kept for the account entry, which may switch it off; nothing reads it yet.
    void setAllowCompleterIndex(bool allow) { m_allowCompleterIndex = allow; }
    bool allowsCompleterIndex() const { return m_allowCompleterIndex; }

private:
    void showPopup(bool resetFilter, bool showEmpty);
    void initTimer();
    void initCompleter();
    void adjustMargins();
    QWidget *createEmptyWidget();
    void applyButtonStyle(const QString &icon, const QString &hoverIcon);
    // Filters on text (without the prefix) and makes the matching row current.
    void filterOn(const QString &text, bool byNumberOnly);
    void onSearchTextChanged(const QString &text);
    void onOwnTextChanged(const QString &text);
    void onListClicked();
    void onDropdownClicked();
    bool handlePopupKey(QKeyEvent *event);
    int widthFor(const QString &text, int buttonWidth) const;
    bool containsGlobal(const QWidget *widget, const QPoint &globalPos) const;

    QPushButton *m_dropdownButton = nullptr;
    KivZoneFilterProxyModel *m_proxyModel = nullptr;
    KivListView *m_popupList = nullptr;
    QString m_dropdownHoverIcon;
    QString m_dropdownIcon;
    QSize m_popupSize;
    QPoint m_popupOffset;
    QMargins m_margins { 0, 10, 10, 10 };
    bool m_popupOpen = false;
    QTimer *m_suppressTimer = nullptr;
    QString m_prefix;
    QPersistentModelIndex m_currentIndex;
    int m_maxVisibleItems = 6;
    KivSearchLineEdit *m_searchLineEdit = nullptr;
    KivClustomNormalWidget *m_popupWidget = nullptr;
    QWidget *m_emptyWidget = nullptr;
    bool m_allowCompleterIndex = true;
};
