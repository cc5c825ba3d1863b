#include "TextWebView.h"

#include "CloudResourceReload_p.h"
#include "CodeEditorBundleKey.h"
#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivLogging_p.h"
#include "KivSettings.h"
#include "Rc4.h"
#include "TextWebBridge.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTimer>

namespace {

const QString kBridgeName = QStringLiteral("temBrixApp");
const QString kDefaultLanguage = QStringLiteral("Text");
const QString kDefaultSuffix = QStringLiteral("txt");
const QString kBundlePath = QStringLiteral(":/codeEditor/codeEditorBundle.crypt");
// The key is 29 printable characters from the build settings and three zero bytes.
constexpr int kBundleKeyPadding = 3;

// For a text that stands between the apostrophes of a script.
QString escapeForStringLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return escaped;
}

} // namespace

TextWebView::TextWebView(QWidget *parent)
    : KivWebView(parent, true, true, false, false, 30), m_currentLanguage(kDefaultLanguage),
      m_waitLoop(std::make_shared<QEventLoop>())
{
    m_bridge = new TextWebBridge(this, this);
    registerObject(m_bridge, kBridgeName);
    webPage()->setUndoEnabled(false);
    setObjectName(QStringLiteral("TextWebView"));
    m_waitTimer = new QTimer(this);
    m_waitTimer->setInterval(kCurrentTextWaitMs);
    m_waitTimer->setSingleShot(true);
    std::weak_ptr<QEventLoop> loop = m_waitLoop;
    connect(m_waitTimer, &QTimer::timeout, this, [loop] {
        if (auto running = loop.lock(); running && running->isRunning())
            running->quit();
    });
}

TextWebView::~TextWebView()
{
    // A caller waiting in currentText returns with an empty text.
    if (m_waitLoop->isRunning())
        m_waitLoop->quit();
}

bool TextWebView::loadFinished() const
{
    return m_loaded;
}

void TextWebView::runScript(const QString &script)
{
    m_bridge->runJavaScript(script);
}

QString TextWebView::bundleJs()
{
    static QString bundle;
    if (bundle.isEmpty()) {
        QByteArray key(KIV_CODE_EDITOR_BUNDLE_KEY);
        key.append(kBundleKeyPadding, '\0');
        Rc4 rc4;
        rc4.setKey(key);
        bundle = QString::fromUtf8(rc4.cryptFile(kBundlePath));
    }
    return bundle;
}

void TextWebView::indexLoadFinish()
{
    const QString bundle = bundleJs();
    if (bundle.isEmpty()) {
        qCWarning(lcKivWeb) << "TextWebView: the editor's script bundle could not be read";
        return;
    }
    runScript(bundle);
}

void TextWebView::loadFinish()
{
    m_readyEmitted = false;
    runScript(QStringLiteral("temBrixApp.initLanguageList(window.tembrixCodeLangs)"));
    if (m_contentPending)
        generateData();
    if (m_fileSuffix.isEmpty())
        m_fileSuffix = kDefaultSuffix;
    emit m_bridge->nativeSetEditorLang(m_fileSuffix);
    if (!m_authorName.isNull())
        emit m_bridge->nativeSetAuthor(m_authorName);
    m_loaded = true;
    if (m_languageListReceived)
        emitReadyOnce();
}

void TextWebView::emitReadyOnce()
{
    if (m_readyEmitted)
        return;
    m_readyEmitted = true;
    emit signalReady();
}

void TextWebView::onBatchFinish()
{
    emit signalBatchFinished();
}

void TextWebView::generateData()
{
    const QString text = escapeForStringLiteral(m_bridge->fileContent());
    runScript(
        QStringLiteral("(function(){  var ed = window.__kivEditor || window.KIVShareEditor;  if (!ed) { return; }  "
                       "var t = '%1';  if (t && t.length > 0) {    ed.setValue(t);  } else {    ed.setValue(' ');"
                       "    ed.setValue('');  }})();")
            .arg(text));
}

void TextWebView::onLangChangeNotify(const QString &name)
{
    QString label;
    for (auto it = m_languageModes.cbegin(); it != m_languageModes.cend(); ++it) {
        if (it.value() == name) {
            label = it.key();
            break;
        }
    }
    if (label != m_currentLanguage)
        m_currentLanguage = label;
    emit langChangeNotify(label);
}

void TextWebView::onSyncChangeNotify(bool value)
{
    emit syncChangeNotify(value);
}

void TextWebView::setAuthorName(const QString &author)
{
    m_authorName = author;
    if (m_loaded)
        emit m_bridge->nativeSetAuthor(author);
}

void TextWebView::setEditorTheme(const QString &theme)
{
    emit m_bridge->nativeSetEditorTheme(theme);
}

void TextWebView::setInitText(const QString &text)
{
    m_currentLanguage = kDefaultLanguage;
    m_bridge->storeFileContent(text);
    m_contentPending = true;
    if (m_loaded)
        generateData();
}

void TextWebView::setFileSuffix(const QString &suffix)
{
    m_fileSuffix = suffix;
}

void TextWebView::setCodeLanguage(const QString &lang)
{
    emit m_bridge->nativeSetEditorMode(m_languageModes.value(lang));
}

void TextWebView::setSyncScroll(bool scroll)
{
    emit m_bridge->nativeSetSyncMode(scroll);
}

void TextWebView::initHtml()
{
    const QString path = QStringLiteral("/client/widget/codeeditor/index.html?ln=%1")
                             .arg(KivSettings::instance(QString())->getUiLang());
    const QString base = KivEngine::CoreEngine::instance()->staticServerAddress().toString();
    load(QUrl(KivBaseUtils::urlSplicing({ base, path })), QString());
}

void TextWebView::reloadForChangeUser()
{
    m_loaded = false;
    m_languageListReceived = false;
    initHtml();
}

void TextWebView::setPaletteStatus(const QString &status)
{
    emit m_bridge->nativePaletteData(status);
}

void TextWebView::setAntMoveStatus(const QString &status)
{
    emit m_bridge->nativeAntMoveData(status);
}

void TextWebView::setAntMoveStatusBatch(const QQueue<QString> &statusList, const QString &paletteStatus)
{
    if (statusList.isEmpty())
        return;
    const QString statuses = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(QStringList(statusList))).toJson(QJsonDocument::Compact));
    const QString palette = paletteStatus.isEmpty()
        ? QString()
        : QStringLiteral("  var onPalette = window.__kivOnPalette || temBrixApp.onPalette;  if (onPalette) { "
                         "onPalette('%1'); }")
              .arg(escapeForStringLiteral(paletteStatus));
    runScript(QStringLiteral("(function(){  %1  window.__kivApplyAntMoveBatch(%2);})();").arg(palette, statuses));
}

void TextWebView::setReadOnly(bool readonly)
{
    if (m_loaded && readonly)
        emit m_bridge->nativeSetReadOnly(QStringLiteral("nocursor"));
}

void TextWebView::initLanguageList(const QString &langList)
{
    m_languageModes.clear();
    QVector<QPair<QString, QString>> list;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(langList.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError) {
        const QJsonArray languages = document.array();
        for (const QJsonValue &value : languages) {
            const QJsonObject language = value.toObject();
            const QString label = language.value(QStringLiteral("label")).toString();
            list.append({ label, language.value(QStringLiteral("suffix")).toString() });
            m_languageModes.insert(label, language.value(QStringLiteral("value")).toString());
        }
    }
    m_languageListReceived = true;
    emit signalInitLanguageList(list);
    if (m_loaded)
        emitReadyOnce();
}

void TextWebView::onCurrentTextFinished(const QString &text)
{
    m_textBuffer = text;
    if (m_waitLoop->isRunning())
        m_waitLoop->quit();
}

QString TextWebView::currentText()
{
    if (m_waitLoop->isRunning())
        return m_textBuffer;
    m_textBuffer.clear();
    runScript(QStringLiteral("temBrixApp.onCurrentTextFinished(temBrixApp.getContent())"));
    const QPointer<TextWebView> self(this);
    const std::shared_ptr<QEventLoop> loop = m_waitLoop;
    m_waitTimer->start();
    loop->exec();
    if (!self)
        return QString();
    if (m_waitTimer)
        m_waitTimer->stop();
    return m_textBuffer;
}

void TextWebView::saveContent(const std::function<void(const QString &)> &callback)
{
    const QPointer<TextWebView> self(this);
    const QString text = currentText();
    if (self && callback)
        callback(text);
}

QString TextWebView::currentLanguage() const
{
    return m_currentLanguage;
}

bool TextWebView::canClose() const
{
    return !m_waitLoop->isRunning();
}

QString TextWebView::getFileSuffix() const
{
    return m_fileSuffix;
}

void TextWebView::setUserFileId(quint64 userFileId)
{
    m_userFileId = userFileId;
}

void TextWebView::setIsClassroom(bool isClassroom)
{
    m_isClassroom = isClassroom;
}

void TextWebView::onLoadResourceError(
    const QString &loadUrl, const QString &resourceUrl, int status, const QString &statusText)
{
    trackCloudResourceReload(
        { m_isClassroom, m_userFileId, QStringLiteral("txt"), 1 }, loadUrl, resourceUrl, status, statusText);
}
