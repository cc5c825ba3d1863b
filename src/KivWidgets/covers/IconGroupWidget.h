/*
 * Offers the cover picker as a plain widget and as a pop-up with the same calls and signals. A
 * caller starts loading with requestData, waits for packagesLoadedFinished, and then reads or sets
 * the choice. That choice is a pair: the package's position and the cover's id.
 */
#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVector>
#include <QWidget>

class IconGroupDataManager;
class IconGroupModel;
class QListView;
class QVBoxLayout;
class WaitingSpinnerWidget;

// The course-cover picker: a grid of the first package's covers. A click on
// a ready cover reports its picture and address.
class KIVWIDGETS_EXPORT IconGroupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit IconGroupWidget(QWidget *parent = nullptr);
    ~IconGroupWidget() override;

    void requestData();
    bool isLoaded() const;
    bool isEmpty() const;
    // A ready cover of the first package, drawn at random; false when none is ready.
    bool getRandomImage(QPixmap &pixmap, QUrl &url);
    QString getCurrentName() const;
    void setCurrentSelected(int logicIndex, int selectedIndex);
    // Gives -1 for both until a cover has been chosen.
    void getCurrentSelected(int &logicIndex, int &selectedIndex) const;
    bool getCurrentData(QPixmap &pixmap, QUrl &url);

signals:
    // Sent for a click and for setCurrentSelected, not for getRandomImage.
    void currentSelectedImageChanged(const QPixmap &displayPixmap, const QUrl &selectUrl);
    void packagesLoadedFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onPackagesLoadedFinised(bool needUpdate);
    void onCurrentSelectedIndexChanged(int logicIndex, int selectedIndex);
    void onRecvedSize();

private:
    void initUi();
    QListView *createListView(int logicIndex);
    void takeFirstName();
    void clearOtherSelections(int logicIndex);

    // A grid's position here equals its model's logicIndex; setCurrentSelected relies on that.
    QVector<QListView *> m_views;
    QPointer<QListView> m_currentView;
    QString m_currentName;
    QVBoxLayout *m_layout;
    IconGroupDataManager *m_dataManager;
    int m_selectedLogicIndex = -1;
    // The id of a cover and not its row, although the parameters call it selectedIndex.
    int m_selectedId = -1;
    // Owned by its view. Null means that no grid has been built yet.
    IconGroupModel *m_model = nullptr;
    WaitingSpinnerWidget *m_spinner;
};

// The picker in a frameless pop-up with a shadow frame.
class KIVWIDGETS_EXPORT IconGroupPopupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit IconGroupPopupWidget(QWidget *parent = nullptr);

    void requestData();
    bool isLoaded() const;
    bool isEmpty() const;
    bool getRandomImage(QPixmap &pixmap, QUrl &url);
    void setCurrentSelected(int logicIndex, int selectedIndex);
    void getCurrentSelected(int &logicIndex, int &selectedIndex) const;
    bool getCurrentData(QPixmap &pixmap, QUrl &url);

signals:
    void currentSelectedImageChanged(const QPixmap &displayPixmap, const QUrl &selectUrl);
    void packagesLoadedFinished();

private:
    void initIconGroupWidget();

    // Created in the constructor and then used by the forwarding calls without a null test.
    IconGroupWidget *m_picker = nullptr;
    QMargins m_shadowMargins { 20, 20, 20, 20 };
    QVBoxLayout *m_contentLayout = nullptr;
};
