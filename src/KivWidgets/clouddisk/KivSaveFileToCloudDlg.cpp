/*
 * Asks for a file name and a cloud folder, and keeps both, with a file suffix, for reading through
 * the getters; it saves nothing itself. initUI builds the widgets that the setters and label
 * updates write to, so it runs before them in the constructor. A click on the folder row reaches
 * onBrowseFolder through the event filter, and an accepted pick replaces the stored id and name
 * together. onSave checks the name and closes the dialog as accepted only when it passes.
 */
#include "KivSaveFileToCloudDlg.h"

#include "CloudDiskFolderListDialog.h"
#include "KivLogging_p.h"

#include "basic/TrId.h"

#include "FramelessManager.h"
#include "MessageBoxTitle.h"
#include "ThemeMessageBox.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const QString kDefaultSuffix = QStringLiteral("zpk");
const QString kImages = QStringLiteral(":/SaveCloudDlg/images/saveclouddlg");

// The QWidget selector matches descendants too, so the children of a styled box set sheets of
// their own to lose this border and background.
const QString kBoxStyle = QStringLiteral("QWidget { background: rgba(156, 156, 156, 0.08); border: 1px solid "
                                         "rgba(61, 61, 61, 0.5); border-radius: 16px;}");
const QString kLabelStyle = QStringLiteral("QLabel { color: #E6E6E6; background: transparent; border: none; }");
const QString kTransparentStyle = QStringLiteral("QWidget { background: transparent; border: none; }");

// The characters no file name may hold, control characters among them.
const QRegularExpression &forbiddenNameCharacters()
{
    // Built once, on first use, and shared by the name and suffix checks. One match anywhere is
    // enough: "a:b" is refused, "a b" is not.
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    return forbidden;
}

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed pixel heights of
// the rows around it.
QFont pixelFont(int pixelSize, int weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QPushButton *makeButton(const QString &text, const QString &style, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(150, 48);
    button->setFlat(true);
    // Makes the layout use the button's full 150 x 48 rectangle instead of a style-specific inner
    // one, so the gap between the buttons is exact.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setFont(pixelFont(18, 63));
    button->setStyleSheet(style);
    return button;
}

// The picture comes from the style sheet, not from a pixmap, and is drawn within the fixed square
// of the given size.
QLabel *makeIconLabel(const QString &image, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setStyleSheet(
        QStringLiteral("QLabel { background: transparent; border: none; image: url(%1/%2); }").arg(kImages, image));
    return label;
}

} // namespace

// m_suffix is set in the initialiser list because initUI already shows it in the file type label.
KivSaveFileToCloudDlg::KivSaveFileToCloudDlg(QWidget *parent) : QDialog(parent), m_suffix(kDefaultSuffix)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    // The translucent background and the window flags are set before the native window is created,
    // because its format is chosen at that moment.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(448, 408);

    FramelessManager::createWindowHandle(this);
    FramelessManager::Options options;
    options.titleHeight = 64;
    options.first = false;
    options.second = false;
    FramelessManager::addWindow(windowHandle(), options);

    // The name must be there before updateFolderLabel, and the label it goes into exists only
    // after initUI.
    m_folderName = trId("ID_MyCloudDisk");
    initUI();
    updateFolderLabel();
}

KivSaveFileToCloudDlg::~KivSaveFileToCloudDlg() = default;

// The heights are tuned to the fixed 408 pixels: the header takes 52, and the body's margins,
// gaps, two 52-pixel rows and 48-pixel buttons take 284. That leaves 72 for the three text labels,
// so a new row needs a taller dialog.
void KivSaveFileToCloudDlg::initUI()
{
    auto *outer = new QWidget(this);
    outer->setObjectName(QStringLiteral("saveZpkDlgOuter"));
    // Selecting by object name keeps the frame and rounded corners on this widget alone; a plain
    // QWidget selector would repeat them on its children.
    outer->setStyleSheet(QStringLiteral("QWidget#saveZpkDlgOuter { background: #282828; border: 1px solid "
                                        "rgba(255, 255, 255, 0.08); border-radius: 16px;}"));
    auto *dialogColumn = new QVBoxLayout(this);
    dialogColumn->setContentsMargins(0, 0, 0, 0);
    dialogColumn->setSpacing(0);
    dialogColumn->addWidget(outer);

    auto *header = new QWidget(outer);
    header->setStyleSheet(kTransparentStyle);
    header->setFixedHeight(52);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(32, 24, 24, 0);
    auto *title = new QLabel(trId("ID_SaveToClouddisk"), header);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(pixelFont(24, QFont::Bold));
    title->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; background: transparent; border: none; }"));
    headerRow->addWidget(title, 1, Qt::AlignVCenter);

    auto *body = new QWidget(outer);
    body->setStyleSheet(kTransparentStyle);
    auto *outerColumn = new QVBoxLayout(outer);
    outerColumn->setContentsMargins(0, 0, 0, 0);
    outerColumn->setSpacing(0);
    outerColumn->addWidget(header);
    outerColumn->addWidget(body, 1);

    const QFont bodyFont = pixelFont(18);
    auto *saveAsLabel = new QLabel(trId("ID_Sbb_SaveAs"), body);
    auto *locationLabel = new QLabel(trId("ID_Sbb_SaveLocation"), body);
    for (QLabel *label : { saveAsLabel, locationLabel }) {
        label->setFont(bodyFont);
        label->setStyleSheet(kLabelStyle);
    }

    auto *nameBox = new QWidget(body);
    nameBox->setFixedHeight(52);
    nameBox->setStyleSheet(kBoxStyle);
    auto *nameRow = new QHBoxLayout(nameBox);
    nameRow->setContentsMargins(16, 0, 15, 0);
    m_nameEdit = new QLineEdit(nameBox);
    m_nameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    m_nameEdit->setFont(bodyFont);
    m_nameEdit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: #E6E6E6; }"));
    m_clearButton = new QPushButton(nameBox);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->setFixedSize(24, 24);
    m_clearButton->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; image: "
                       "url(%1/clear.svg); }QPushButton:hover { image: url(%1/clear-hover.svg); }")
            .arg(kImages));
    // The edit starts empty and sends no change signal for that, so the button is hidden by hand.
    m_clearButton->hide();
    nameRow->addWidget(m_nameEdit, 1);
    nameRow->addWidget(m_clearButton);
    // textChanged also fires for text set by code, so setFileName shows the button as typing does.
    // Clearing the edit fires it with an empty text, which hides the button again.
    connect(m_nameEdit, &QLineEdit::textChanged, m_clearButton,
        [this](const QString &text) { m_clearButton->setVisible(!text.isEmpty()); });
    connect(m_clearButton, &QPushButton::clicked, m_nameEdit, &QLineEdit::clear);

    m_folderRow = new QWidget(body);
    m_folderRow->setObjectName(QStringLiteral("folderRow"));
    m_folderRow->setFixedHeight(52);
    m_folderRow->setStyleSheet(kBoxStyle);
    m_folderRow->setCursor(Qt::PointingHandCursor);
    // A plain QWidget has no clicked signal, so eventFilter turns mouse releases on this row into
    // clicks. Releases over the icons and the label get there as well, since a label without
    // interaction passes them on to its parent.
    m_folderRow->installEventFilter(this);
    auto *folderRowLayout = new QHBoxLayout(m_folderRow);
    folderRowLayout->setContentsMargins(16, 0, 20, 0);
    folderRowLayout->setSpacing(12);
    m_folderLabel = new QLabel(m_folderRow);
    m_folderLabel->setObjectName(QStringLiteral("folderLabel"));
    m_folderLabel->setFont(bodyFont);
    m_folderLabel->setStyleSheet(QStringLiteral("QLabel { background: transparent; border: none; color: #E6E6E6; }"));
    m_folderLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    folderRowLayout->addWidget(makeIconLabel(QStringLiteral("folder.svg"), 20, m_folderRow));
    folderRowLayout->addWidget(m_folderLabel, 1);
    folderRowLayout->addWidget(makeIconLabel(QStringLiteral("downarrow.svg"), 16, m_folderRow));

    m_fileTypeLabel = new QLabel(body);
    m_fileTypeLabel->setObjectName(QStringLiteral("fileTypeLabel"));
    m_fileTypeLabel->setFont(bodyFont);
    m_fileTypeLabel->setStyleSheet(kLabelStyle);

    auto *cancel = makeButton(trId("ID_Cancel"),
        QStringLiteral("QPushButton { background: #484848; border: 1px solid rgba(255, 255, 255, 0.1); "
                       "border-radius: 24px; color: #FFFFFF; }QPushButton:hover { background: #575757; }"),
        body);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_saveButton = makeButton(trId("ID_SAVE"),
        QStringLiteral("QPushButton { background: #2EE066; border: none; border-radius: 24px; color: #161616; "
                       "}QPushButton:hover { background: #45E878; }QPushButton:disabled { background: rgba(46, "
                       "224, 102, 0.5); }"),
        body);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    connect(m_saveButton, &QPushButton::clicked, this, [this] { onSave(); });
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(16);
    buttonRow->addStretch();
    buttonRow->addWidget(cancel);
    buttonRow->addWidget(m_saveButton);
    buttonRow->addStretch();

    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(32, 24, 32, 0);
    bodyColumn->setSpacing(0);
    bodyColumn->addWidget(saveAsLabel);
    bodyColumn->addSpacing(8);
    bodyColumn->addWidget(nameBox);
    bodyColumn->addSpacing(16);
    bodyColumn->addWidget(locationLabel);
    bodyColumn->addSpacing(8);
    bodyColumn->addWidget(m_folderRow);
    bodyColumn->addSpacing(24);
    bodyColumn->addWidget(m_fileTypeLabel);
    bodyColumn->addSpacing(24);
    bodyColumn->addLayout(buttonRow);
    bodyColumn->addSpacing(28);

    // Fills the label just created; later only a changed suffix updates it.
    updateFileTypeLabel();
}

void KivSaveFileToCloudDlg::setFileName(const QString &name)
{
    m_nameEdit->setText(name);
}

// Trims on reading, so the edit keeps what was typed while " report " comes back as "report". The
// suffix is not appended.
QString KivSaveFileToCloudDlg::getFileName() const
{
    return m_nameEdit->text().trimmed();
}

// Accepts the suffix with or without a leading dot: ".pdf" and " pdf " both become "pdf". An empty
// text or a lone "." selects the default, while a refused suffix leaves the previous one in force.
void KivSaveFileToCloudDlg::setFileSuffix(const QString &suffix)
{
    QString text = suffix.trimmed();
    if (text.startsWith(QLatin1Char('.')))
        text.remove(0, 1);
    if (text.isEmpty())
        text = kDefaultSuffix;
    // The suffix ends up in a file path; one that could leave the folder is refused.
    if (text.contains(forbiddenNameCharacters())) {
        qCWarning(lcKivClouddisk) << "KivSaveFileToCloudDlg: suffix refused" << suffix;
        return;
    }
    // An unchanged suffix needs no new label text.
    if (text == m_suffix)
        return;
    m_suffix = text;
    updateFileTypeLabel();
}

QString KivSaveFileToCloudDlg::getFileSuffix() const
{
    return m_suffix;
}

qulonglong KivSaveFileToCloudDlg::getFolderId() const
{
    return m_folderId;
}

void KivSaveFileToCloudDlg::updateFolderLabel()
{
    m_folderLabel->setText(m_folderName);
}

void KivSaveFileToCloudDlg::updateFileTypeLabel()
{
    m_fileTypeLabel->setText(trId("ID_FileType") + QStringLiteral(" .") + m_suffix);
}

bool KivSaveFileToCloudDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release, as a button does, and only for the left button.
    if (watched == m_folderRow && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // After a press the row receives the release even when the pointer has moved away, so the
        // position is checked. Releasing at y = 60, below the 52-pixel row, cancels the click.
        if (mouse->button() == Qt::LeftButton && m_folderRow->rect().contains(mouse->pos())) {
            onBrowseFolder();
            return true;
        }
    }
    // Everything not handled above goes on to the base class, or the row would lose its normal
    // event handling.
    return QDialog::eventFilter(watched, event);
}

void KivSaveFileToCloudDlg::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Source mode overwrites the pixels. With the default blending, a transparent fill would
    // change nothing, and the corners outside the rounded frame could keep old content.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
}

void KivSaveFileToCloudDlg::onBrowseFolder()
{
    // Course 0 and type 1 select the personal disk, in the dark look. A new picker starts at the
    // top folder each time, not at the earlier choice.
    CloudDiskFolderListDialog picker(0, 0, trId("ID_MyCloudDisk"), this, true, 1, 0);
    // Cancelling leaves the earlier id and name untouched, so the label still matches getFolderId.
    if (picker.exec() != QDialog::Accepted)
        return;
    const QPair<qulonglong, QString> chosen = picker.getSelectCloudDiskFolder();
    m_folderId = chosen.first;
    // This is the whole path from the top folder down, not just the last folder's name.
    m_folderName = chosen.second;
    updateFolderLabel();
}

// The name is checked in trimmed form, so one made of spaces counts as empty. A failed check shows
// a message and leaves the dialog open with the text as typed.
void KivSaveFileToCloudDlg::onSave()
{
    const QString name = getFileName();
    // Holds the text id of the first failed check; null means that the name passed.
    const char *problem = nullptr;
    if (name.isEmpty())
        problem = "ID_SaveFile_NameEmpty";
    else if (name.contains(forbiddenNameCharacters()))
        problem = "ID_SaveFile_NameInvalid";
    if (problem) {
        ThemeMessageBox<0>::information(nullptr, KivUtils::getMessageBoxTitle(QMessageBox::Information), trId(problem),
            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    accept();
}
