#include "IdentitySelection_p.h"

#include "GuidanceFrame.h"
#include "KivLogging_p.h"

#include "CoreEngine.h"
#include "FileDownloader.h"
#include "KivBaseUtils.h"
#include "KivPixmapHelper.h"
#include "SchoolDataManager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Guidance {

namespace {

constexpr int kButtonWidth = 522;
constexpr int kIconSide = 50;
constexpr char kArrowStyle[]
    = "QPushButton{border:none;background:transparent;image:url(:/images/NewUserGuidance/arrow.svg);}";
// The link between buildIdentityButton, which gives the icon part this name, and
// startIconDownload, which finds the part by it.
const QString kIconButtonName = QStringLiteral("identityIconBtn");

// The weight comes as text because the dark look can produce a fractional one such as 426.875. The
// first arg call fills %1, the second fills %2 and %3 together.
QString lineStyle(int fontSize, const QString &weight, const char *color)
{
    return QStringLiteral("QPushButton{border:none;background:transparent;text-align:left;font-size:%1px;"
                          "font-weight:%2;color:%3;}")
        .arg(fontSize)
        .arg(weight, QLatin1String(color));
}

// Looks for characters that would end or break a bare url(...) in a style sheet. "icons/a.png"
// needs no quotes, "icons/a b.png" does because of the space.
bool needsQuoting(const QString &address)
{
    for (const QChar c : address) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('(') || c == QLatin1Char(')')
            || c == QLatin1Char('\\') || c.isSpace() || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

void startIconDownload(QWidget *page, QPushButton *outer, const QString &address, int iconSide)
{
    auto *downloader = new FileDownloader(page, QSet<QString>());
    downloader->setTargetUrl(QUrl(address, QUrl::TolerantMode));
    // The card can be deleted while the download runs; the guarded pointer then turns null and the
    // picture is dropped.
    const QPointer<QPushButton> target(outer);
    // The downloader is the page's child: a page gone takes the handlers with it.
    QObject::connect(downloader, &FileDownloader::finished, downloader, [downloader, target, iconSide] {
        const QPixmap picture = QPixmap::fromImage(
            KivPixmapHelper::imageFromData(downloader->downloadedData(), KivPixmapHelper::getMaxDownloadPixSize()));
        if (!picture.isNull()) {
            auto *icon = target ? target->findChild<QPushButton *>(kIconButtonName) : nullptr;
            // Null when the card is gone or was built without an icon part.
            if (icon) {
                icon->setIcon(picture);
                // iconSide is used as given, so a scaled page has to pass a scaled value.
                icon->setIconSize(QSize(iconSide, iconSide));
            }
        } else {
            qCWarning(lcKivAccount, "avatar pixmap invalid");
        }
        // Reached for usable and unusable pictures alike. Deletion is deferred because the
        // downloader is still emitting the signal being handled.
        downloader->deleteLater();
    });
    QObject::connect(downloader, &FileDownloader::error, downloader, [downloader] { downloader->deleteLater(); });
    // Started after both handlers are connected, so neither result can be missed.
    downloader->startDownload();
}

} // namespace

// Scale and height keep the defaults of IdentityButtonLook.
IdentityButtonLook lightIdentityLook()
{
    IdentityButtonLook look;
    look.outerStyle = QStringLiteral("QPushButton{border:1px solid #E6E6E6;background:#FBFBFB;border-radius:12px;}"
                                     "QPushButton:hover{border:2px solid #1A1A1A;}"
                                     "QPushButton:pressed{background:#FBFBFB;}"
                                     "QPushButton:disabled{background:#FBFBFB;}");
    look.nameStyle = lineStyle(16, QStringLiteral("600"), "#1A1A1A");
    look.descriptionStyle = lineStyle(12, QStringLiteral("400"), "#868686");
    return look;
}

IdentityButtonLook darkIdentityLook(double scale)
{
    IdentityButtonLook look;
    look.scale = scale;
    // Stored unscaled, since buildIdentityButton multiplies it by look.scale: at 1.5 the card is
    // 156 high. A value scaled here would be scaled twice.
    look.height = 104;
    look.outerStyle = QStringLiteral("QPushButton{border:none;background:#282828;border-radius:12px;}"
                                     "QPushButton:hover{background:rgba(255,255,255,0.12);"
                                     "border:2px solid rgba(255,255,255,0.08);}"
                                     "QPushButton:pressed{background:rgba(255,255,255,0.12);"
                                     "border:2px solid rgba(255,255,255,0.08);}"
                                     "QPushButton:disabled{background:#FBFBFB;}");
    // Font sizes and weights are scaled here because buildIdentityButton sets the style texts
    // unchanged. At 1.5 the name gets 30px and weight 900.
    look.nameStyle = lineStyle(scaledFont(20, scale), scaledWeight(600, scale), "#FFFFFF");
    look.descriptionStyle = lineStyle(scaledFont(12, scale), scaledWeight(400, scale), "#868686");
    return look;
}

QString identityIconStyle(const QString &address)
{
    QString url = address;
    if (needsQuoting(address)) {
        url.clear();
        for (const QChar c : address) {
            // Within double quotes a backslash or another double quote would still alter the
            // string, so each gets a backslash in front: a"b becomes a\"b. A newline becomes %0A,
            // while spaces and brackets can stay.
            if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
                url += QLatin1Char('\\') + c;
            else if (c.category() == QChar::Other_Control) // percent-encoded, as in any address
                url += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
            else
                url += c;
        }
        url = QLatin1Char('"') + url + QLatin1Char('"');
    }
    // The text put in by arg isn't scanned again, so percent signs in the address, as in %20, come
    // through unchanged.
    return QStringLiteral("QPushButton{border:none;background:transparent;image:url(%1);}").arg(url);
}

QPushButton *buildIdentityButton(QWidget *holder, const IdentityButtonLook &look, const QString &name,
    const QString &description, int identityId, const QString &iconAddress,
    const std::function<void(qulonglong)> &onClick)
{
    const double s = look.scale;
    auto *outer = new QPushButton(holder);
    outer->setCursor(Qt::PointingHandCursor);
    outer->setStyleSheet(look.outerStyle);
    outer->setFixedSize(scaled(kButtonWidth, s), scaled(look.height, s));

    // Stays null without an address, and descriptionLine likewise without a description; the
    // layout and the connections below have to test for that.
    QPushButton *icon = nullptr;
    if (!iconAddress.isEmpty()) {
        icon = new QPushButton(outer);
        icon->setObjectName(kIconButtonName);
        icon->setFixedSize(scaled(kIconSide, s), scaled(kIconSide, s));
        icon->setStyleSheet(identityIconStyle(iconAddress));
    }
    auto *nameLine = new QPushButton(outer);
    nameLine->setFixedHeight(scaled(22, s));
    nameLine->setStyleSheet(look.nameStyle);
    nameLine->setText(name);
    QPushButton *descriptionLine = nullptr;
    if (!description.isEmpty()) {
        descriptionLine = new QPushButton(outer);
        descriptionLine->setFixedHeight(scaled(17, s));
        descriptionLine->setStyleSheet(look.descriptionStyle);
        descriptionLine->setText(description);
    }
    auto *arrow = new QPushButton(outer);
    arrow->setFixedSize(scaled(24, s), scaled(24, s));
    arrow->setStyleSheet(QLatin1String(kArrowStyle));

    auto *text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(0);
    // Together with the stretch at the end, this centres the name and description vertically, also
    // when the name stands alone.
    text->addStretch();
    text->addWidget(nameLine);
    if (descriptionLine) {
        text->addSpacing(scaled(2, s));
        text->addWidget(descriptionLine);
    }
    text->addStretch();

    auto *row = new QHBoxLayout(outer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(scaled(16, s));
    if (icon) {
        row->addWidget(icon);
        row->addSpacing(scaled(8, s));
    }
    row->addLayout(text);
    // Takes up the spare width, so the arrow stays at the right edge however short the text is.
    row->addStretch();
    row->addWidget(arrow);
    row->addSpacing(scaled(16, s));

    // A negative id wraps around: -1 arrives at the callback as 18446744073709551615.
    const qulonglong id = qulonglong(qlonglong(identityId));
    // The parts are buttons themselves and take the mouse click before outer sees it, so each one
    // is connected. One click therefore runs the callback once.
    for (QPushButton *part : { outer, icon, nameLine, descriptionLine, arrow }) {
        if (part)
            QObject::connect(part, &QPushButton::clicked, holder, [onClick, id] { onClick(id); });
    }
    return outer;
}

void addIdentityButtons(QWidget *page, QVBoxLayout *column, const QJsonObject &object, const QString &lang, int spacing,
    int iconSide, const IdentityButtonFactory &create)
{
    QList<IdentityInfo> identities;
    SchoolDataManager *manager = SchoolDataManager::instance();
    // Without a manager, or when parsing fails, the list stays empty and the column gets no cards.
    if (manager && manager->parseIdentityList(object))
        identities = manager->getIdentityList();
    for (const IdentityInfo &identity : qAsConst(identities)) {
        const QString name = localizedName(identity, lang);
        const QString address
            = KivBaseUtils::urlSplicing({ KivEngine::CoreEngine::instance()->serverBaseAddress(), identity.iconPath });
        // The test is case-sensitive and looks at the joined address; one with another beginning
        // is used through the style sheet alone.
        const bool download
            = address.startsWith(QLatin1String("http://")) || address.startsWith(QLatin1String("https://"));
        QPushButton *button = create(name, identity.description, identity.identityId, address);
        column->addWidget(button);
        // Added after the last card too, so the column ends with a gap.
        column->addSpacing(spacing);
        // Comes after create because the handler looks for the icon part inside the finished card.
        if (download)
            startIconDownload(page, button, address, iconSide);
    }
}

} // namespace Guidance
