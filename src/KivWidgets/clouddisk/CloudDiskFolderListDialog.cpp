/*
 * Shows a cloud-disk folder tree and returns the folder picked in it. The constructor builds the
 * widgets, inserts the top folder and expands it, which starts the first listing. Later expansions
 * take the same path: itemExpandedSlot checks the item, requestGetSubFolderList posts the query,
 * and onReplyGetSubFolderList hangs the answer below its parent. m_itemMap joins the two ends,
 * since a reply knows its folder only by id. The data written to column 0 steers later expansions
 * and supplies the result, which getSelectCloudDiskFolder reads from the current item.
 */
#include "CloudDiskFolderListDialog.h"

#include "CloudDiskService_p.h"
#include "KivLogging_p.h"

#include "basic/KivTreeWidget.h"
#include "basic/TrId.h"
#include "frames/KivTitleBar.h"

#include "CoreEngine.h"
#include "FramelessManager.h"
#include "HttpBridgeError.h"
#include "KivNetworkUtil.h"
#include "MessageBoxTitle.h"
#include "ThemeMessageBox.h"
#include "WaitingSpinnerWidget.h"

#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const char *const kFolderIcon = ":/images/folder.png";

// A file that cannot be opened gives an empty string, so the dialog still comes up, only without
// its own styling.
QString readStyleSheet(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The order matters: the expansion signal is connected in createContent and the spinner is made
// before the top folder is expanded, because that expansion already runs itemExpandedSlot and,
// through it, showLoading.
CloudDiskFolderListDialog::CloudDiskFolderListDialog(qulonglong courseId, qulonglong rootFolderId,
    QString rootFolderName, QWidget *parent, bool dark, int type, int organisationValue)
    : QDialog(parent), m_courseId(courseId), m_rootFolderId(rootFolderId), m_rootFolderName(rootFolderName),
      m_dark(dark), m_type(type), m_organisationValue(organisationValue)
{
    setStyleSheet(readStyleSheet(dark ? QStringLiteral(":/qss/cloudDiskFolderListDialog_dark.qss")
                                      : QStringLiteral(":/qss/cloudDiskFolderListDialog.qss")));
    resize(420, 300);

    QString title = trId(courseId != 0 ? "ID_SelectFiles_Class" : "ID_CloudDiskFolderList_SelectFolder");
    if (type == kTypeOrganisation)
        title = trId("ID_OrgCloudDiskFolderList_SelectFolder");
    auto *titleBar = new KivTitleBar(this, dark ? 24 : 32, 3, QSize(30, 24), title, dark);
    connect(titleBar, &KivTitleBar::signalCloseBtnClick, this, &QDialog::reject);

    m_contentWidget = createContent();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleBar);
    column->addWidget(m_contentWidget);

    initWaitingSpinnerWidget();

    auto *top = new QTreeWidgetItem;
    top->setText(0, rootFolderName);
    top->setIcon(0, QIcon(QLatin1String(kFolderIcon)));
    // Both roles must be set before setExpanded below. itemExpandedSlot ignores an item without
    // the sub-folder flag, and it sends the id stored here as the folder to list.
    top->setData(0, kFolderIdRole, rootFolderId);
    top->setData(0, kHasSubFolderRole, true);
    // The top folder shows no arrow until its first children arrive; its listing is started by
    // code, not by a click.
    top->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    m_treeWidget->addTopLevelItem(top);
    // Registered before the expansion so that the reply can find its parent item by id.
    m_itemMap.insert(rootFolderId, top);
    top->setExpanded(true);
    // With the top folder current from the start, confirming at once is valid and picks that
    // folder.
    m_treeWidget->setCurrentItem(top);

    // windowHandle() is null while a widget has no native window, so the handle is created before
    // addWindow reads it.
    FramelessManager::createWindowHandle(this);
    FramelessManager::Options options;
    options.titleHeight = titleBar->height();
    options.first = dark;
    FramelessManager::addWindow(windowHandle(), options);
}

CloudDiskFolderListDialog::~CloudDiskFolderListDialog() = default;

// Builds the part below the title bar. Its column needs 22 + 205 + 1 + 9 + 24 + 9 = 270 pixels:
// top margin, tree, line, gap, buttons and bottom margin. A change to one of these has to fit the
// dialog's height together with the title bar.
QWidget *CloudDiskFolderListDialog::createContent()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("m_contentWidget"));

    m_treeWidget = new KivTreeWidget(content);
    m_treeWidget->setObjectName(QStringLiteral("m_treeWidget"));
    m_treeWidget->setHeaderHidden(true);
    m_treeWidget->setColumnCount(1);
    m_treeWidget->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_treeWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The policy above only hides the bar. Disabling it as well keeps wheel events from moving the
    // tree sideways.
    m_treeWidget->horizontalScrollBar()->setEnabled(false);
    m_treeWidget->setIconSize(QSize(20, 17));
    connect(m_treeWidget, &QTreeWidget::itemExpanded, this, &CloudDiskFolderListDialog::itemExpandedSlot);

    auto *upWidget = new QWidget(content);
    upWidget->setObjectName(QStringLiteral("upWidget"));
    upWidget->setFixedHeight(205);
    auto *upColumn = new QVBoxLayout(upWidget);
    upColumn->setContentsMargins(30, 0, 0, 0);
    upColumn->addWidget(m_treeWidget);

    auto *line = new QLabel(content);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedHeight(1);

    auto *confirm = new QPushButton(trId("ID_Confirm"), content);
    confirm->setObjectName(QStringLiteral("confirmBtn"));
    confirm->setFixedSize(72, 24);
    connect(confirm, &QPushButton::clicked, this, &CloudDiskFolderListDialog::confirmBtnSlot);
    auto *cancel = new QPushButton(trId("ID_Cancle"), content);
    cancel->setObjectName(QStringLiteral("cancleBtn"));
    cancel->setFixedSize(72, 24);
    connect(cancel, &QPushButton::clicked, this, &CloudDiskFolderListDialog::cancleBtnSlot);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addSpacing(30);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 22, 0, 9);
    column->setSpacing(0);
    column->addWidget(upWidget);
    column->addWidget(line);
    column->addSpacing(9);
    column->addLayout(buttons);
    return content;
}

// The light theme keeps the default painting; the dark one fills the window and draws its own
// frame.
void CloudDiskFolderListDialog::paintEvent(QPaintEvent *event)
{
    if (!m_dark) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#2f2f2f")));
    painter.setPen(QColor(QStringLiteral("#3f3f3f")));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so at 420 x
    // 300 a 419 x 299 rectangle keeps the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CloudDiskFolderListDialog::initWaitingSpinnerWidget()
{
    m_spinner = new WaitingSpinnerWidget(this, true, true);
}

void CloudDiskFolderListDialog::showLoading(QString text)
{
    m_spinner->setText(text, false);
    m_spinner->start();
}

void CloudDiskFolderListDialog::stopLoading()
{
    m_spinner->stop();
    m_spinner->hide();
    m_spinner->update();
}

// Children are fetched once: collapsing and reopening a filled folder sends nothing. A folder
// whose listing failed or came back empty still has no children, so expanding it again repeats the
// request.
void CloudDiskFolderListDialog::itemExpandedSlot(QTreeWidgetItem *item)
{
    if (!item || !item->data(0, kHasSubFolderRole).toBool() || item->childCount() > 0)
        return;
    showLoading(trId("ID_Loading"));
    requestGetSubFolderList(item->data(0, kFolderIdRole).toULongLong());
}

// Posts the listing query for one folder and returns without its result; true only says that the
// request was handed over. The outcome arrives in onReplyGetSubFolderList.
bool CloudDiskFolderListDialog::requestGetSubFolderList(qulonglong cloudFolderId)
{
    const QString uid = QString::number(KivEngine::CoreEngine::instance()->currentUserId());
    QString path;
    if (m_courseId != 0)
        path = QStringLiteral("clouddisk/api/course/getSubFolderList");
    else if (m_type == kTypeOrganisation)
        path = QStringLiteral("cloudspace/api/organization/folder/list");
    else
        path = QStringLiteral("cloudspace/api/user/getSubFolderList");

    QMap<QString, QVariant> params { { QStringLiteral("UID"), uid } };
    if (m_type == kTypeOrganisation) {
        params.insert(QStringLiteral("organizationDiskId"), QString::number(cloudFolderId));
        params.insert(QStringLiteral("sid"), m_organisationValue);
        params.insert(QStringLiteral("resourceFileType"), m_organisationValue);
    } else {
        params.insert(QStringLiteral("folderId"), QString::number(cloudFolderId));
        params.insert(QStringLiteral("appType"), QStringLiteral("1"));
        if (m_courseId != 0)
            params.insert(QStringLiteral("courseId"), QString::number(m_courseId));
    }

    // The folder id is captured by value, so a reply still names its own folder when the user has
    // opened others in the meantime.
    KivNetworkUtil::instance()
        ->postUrlEncoded(KivNetworkUtil::buildApiUrl(path, QString()), RequestParams(params))
        ->run(this, [this, cloudFolderId](KivNetworkResultPtr result) {
            const KivNetworkResult &r = *result;
            // 1 is the service's success number. A network failure leaves it at 1, which is why
            // the checks below look at netErr as well.
            int errNo = 1;
            const int netErr = r.qtNetworkError();
            QString errText = r.getErrorInfoError();
            QJsonValue data;
            if (netErr == 0) {
                const QJsonObject json = QJsonDocument::fromJson(r.getBytesData()).object();
                const QJsonObject info = json.value(QStringLiteral("error_info")).toObject();
                // An answer that is no JSON object leaves info empty, so errno becomes 0 and
                // counts as a failure.
                errNo = info.value(QStringLiteral("errno")).toInt(0);
                errText = info.value(QStringLiteral("error")).toString();
                // An answer without a text (one that is no JSON, say) still tells the user something.
                if (errText.isEmpty())
                    errText = HttpBridgeError::convertGeneralError(netErr, errNo);
                // On failure data stays null; the reply handler returns before it would read it.
                if (errNo == 1)
                    data = json.value(QStringLiteral("data"));
            }
            if (netErr != 0 || errNo != 1)
                logCloudDiskServiceFailure(netErr, errNo, errText);
            onReplyGetSubFolderList(cloudFolderId, data, netErr, errNo, errText);
        });
    return true;
}

void CloudDiskFolderListDialog::onReplyGetSubFolderList(
    qulonglong cloudFolderId, QJsonValue data, int networkError, int errorNo, QString errorString)
{
    // Done ahead of the checks so that the spinner also ends after a failure and does not keep
    // turning behind the warning.
    stopLoading();
    if (networkError != 0 || errorNo != 1) {
        if (errorNo != kSilentErrorNo)
            showWarning(errorString);
        return;
    }
    // The folders come either as a bare array or inside an object under "folderList". Any other
    // shape turns into an empty array and adds nothing.
    const QJsonArray folders
        = data.isObject() ? data.toObject().value(QStringLiteral("folderList")).toArray() : data.toArray();
    // value() gives null for an id that is not in the map, and such a reply is dropped.
    QTreeWidgetItem *parentItem = m_itemMap.value(cloudFolderId);
    if (folders.isEmpty() || !parentItem)
        return;

    for (const QJsonValue &element : folders) {
        const QJsonObject folder = element.toObject();
        bool hasId = false;
        qulonglong id = 0;
        QString name;
        int hasSub = 0;
        if (folder.contains(QStringLiteral("folder_id"))) {
            hasId = true;
            // Going through QVariant accepts an id sent as a number or as text: 12 and "12" both
            // give 12.
            id = folder.value(QStringLiteral("folder_id")).toVariant().toULongLong();
            name = folder.value(QStringLiteral("folder_name")).toString();
            hasSub = folder.value(QStringLiteral("hasSub")).toInt();
        }
        // The second spelling of the same fields. Should an entry carry both, this one wins
        // because it is read last.
        if (folder.contains(QStringLiteral("folderId"))) {
            hasId = true;
            id = folder.value(QStringLiteral("folderId")).toVariant().toULongLong();
            name = folder.value(QStringLiteral("folderName")).toString();
            hasSub = folder.value(QStringLiteral("hasSub")).toInt();
        }
        // Without an id the folder could not be told apart from any other.
        if (!hasId)
            continue;
        // Passing the parent appends the item to it and makes the parent its owner; m_itemMap only
        // borrows the pointer.
        auto *item = new QTreeWidgetItem(parentItem);
        item->setText(0, name);
        item->setIcon(0, QIcon(QLatin1String(kFolderIcon)));
        item->setData(0, kFolderIdRole, id);
        item->setData(0, kHasSubFolderRole, hasSub == 1);
        item->setToolTip(0, folderToolTip(name));
        // The arrow has to be forced for a folder with sub-folders: it has no child items yet, and
        // expanding it is what loads them.
        item->setChildIndicatorPolicy(
            hasSub == 1 ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicator);
        m_itemMap.insert(id, item);
    }
}

// Measures the line after each added character and breaks once it reaches the limit. If each
// character were 10 pixels wide, a name of 45 would split into lines of 20, 20 and 5.
QString CloudDiskFolderListDialog::folderToolTip(const QString &name)
{
    const QFontMetrics metrics(QToolTip::font());
    QString tip;
    QString line;
    for (const QChar c : name) {
        line += c;
        // The character that reaches the limit stays on its line, so a line can end slightly wider
        // than the limit.
        if (metrics.horizontalAdvance(line) >= kToolTipLineWidth) {
            tip += line + QLatin1Char('\n');
            line.clear();
        }
    }
    return tip + line;
}

void CloudDiskFolderListDialog::showWarning(const QString &text)
{
    ThemeMessageBox<0>::warning(
        this, KivUtils::getMessageBoxTitle(QMessageBox::Warning), text, QMessageBox::Ok, QMessageBox::Ok);
}

// Accepts only with a current item, so an accepted dialog has a folder to return.
void CloudDiskFolderListDialog::confirmBtnSlot()
{
    if (m_treeWidget->currentItem())
        accept();
    else
        showWarning(trId("ID_CloudDisk_NoFolderSelected"));
}

void CloudDiskFolderListDialog::cancleBtnSlot()
{
    reject();
}

// Reads the tree as it stands, so it also works after exec() has returned, as long as the dialog
// object exists.
QPair<qulonglong, QString> CloudDiskFolderListDialog::getSelectCloudDiskFolder()
{
    QPair<qulonglong, QString> chosen(m_rootFolderId, m_rootFolderName);
    if (QTreeWidgetItem *item = m_treeWidget->currentItem()) {
        chosen.first = item->data(0, kFolderIdRole).toULongLong();
        QStringList names;
        // Walking up and prepending puts the top folder first: Algebra inside Maths inside Disk
        // gives "Disk/Maths/Algebra".
        for (QTreeWidgetItem *it = item; it; it = it->parent())
            names.prepend(it->text(0));
        chosen.second = names.join(QLatin1Char('/'));
    }
    qCInfo(lcKivClouddisk) << "SelectCloudDiskFolder" << chosen.second << chosen.first;
    return chosen;
}
