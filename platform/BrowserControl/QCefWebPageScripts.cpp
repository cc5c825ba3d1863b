/*
 * Builds the JavaScript sources that QCefWebPage injects into its documents. Each function only
 * fills values into a fixed text, so callers must pass them ready for use as JavaScript. The
 * reporter writes console lines that QCefWebPage::handleScriptReport() reads, so the order of
 * values has to match on both sides.
 */
#include "QCefWebPage_p.h"

#include <QJsonArray>
#include <QJsonDocument>

QString CefPageScripts::reportScript(const QString &token)
{
    // Listeners use the capture phase because error events of images, scripts and links do not
    // bubble. Errors whose target is the window are script errors and are skipped. The context
    // report comes from the top frame alone, so iframes do not repeat it.
    return QStringLiteral(
               "(function () {"
               "  var token = '%1';"
               "  function report(kind, values) { console.log(token + JSON.stringify([kind].concat(values))); }"
               "  if (window === window.top) report('context', []);"
               "  var skipped = ['button', 'checkbox', 'color', 'file', 'hidden', 'image', 'radio', 'range',"
               "                 'reset', 'submit'];"
               "  function editable(e) {"
               "    if (!e || e.disabled || e.readOnly) return false;"
               "    if (e.isContentEditable || e.tagName === 'TEXTAREA') return true;"
               "    return e.tagName === 'INPUT' && skipped.indexOf(String(e.type || 'text').toLowerCase()) < 0;"
               "  }"
               "  document.addEventListener('focusin', function (ev) { report('input', [editable(ev.target)]); }, true);"
               "  document.addEventListener('focusout', function () { report('input', [false]); }, true);"
               "  window.addEventListener('error', function (ev) {"
               "    var e = ev.target;"
               "    if (!e || e === window) return;"
               "    var address = e.currentSrc || e.src || e.href || '';"
               "    if (address) report('resource', [String(location.href), String(address), -1, 'error']);"
               "  }, true);"
               "})();")
        .arg(token);
}

QString CefPageScripts::channelGateScript(const QStringList &allowList)
{
    const QString list = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(allowList)).toJson(QJsonDocument::Compact));
    return QStringLiteral(
               "(function () {"
               "  var allowed = %1;"
               "  var href = String(location.href);"
               "  var origin = String(self.origin);"
               "  var ok = allowed.some(function (a) {"
               "    if (a.charAt(a.length - 1) === ':') return location.protocol === a;"
               "    if (a.indexOf('file:') === 0) return href.indexOf(a) === 0;"
               "    return origin === a;"
               "  });"
               "  if (ok || typeof qt !== 'object' || !qt) return;"
               "  try { delete qt.webChannelTransport; } catch (e) {}"
               "  try { delete window.qt; } catch (e) {}"
               "  if (typeof qt === 'object' && qt) qt.webChannelTransport = undefined;"
               "})();")
        .arg(list);
}

QString CefPageScripts::clientDataScript(const QString &cdnListJson, const QString &userIdJson)
{
    // Both values are filled in by one arg() call, so a "%2" inside the first is not mistaken for
    // a placeholder.
    return QStringLiteral("window.kivClientData = { staticCdnList: %1, userId: %2 };").arg(cdnListJson, userIdJson);
}
