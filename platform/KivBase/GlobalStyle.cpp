#include "GlobalStyle.h"

#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

struct StyleEntry {
    const char *name;
    const char *light;
    const char *dark;
};

// Light look: white surfaces, dark text, blue accent. Dark look: grey
// surfaces, light text, the same accent.
const StyleEntry kBuiltInStyles[] = {
    {"QDialog_NormalWhiteBg", "QDialog{background-color:#FFFFFF;border:none;}",
     "QDialog{background-color:#2B2C30;border:none;}"},
    {"QWidget_NormalWhiteBg3", "QWidget{background-color:#FFFFFF;border:none;border-radius:6px;}",
     "QWidget{background-color:#34363B;border:none;border-radius:6px;}"},
    {"QListView_NoneBorderTransBg2",
     "QListView{border:none;background:transparent;outline:none;}QListView::item{background:transparent;}",
     "QListView{border:none;background:transparent;outline:none;}QListView::item{background:transparent;}"},
    {"QWidget_ImShadowStyle3", "QWidget#KivCustomNormalDialog_mainWidget{background:transparent;border:none;}",
     "QWidget#KivCustomNormalDialog_mainWidget{background:transparent;border:none;}"},
    {"QWidget_NormalWhiteBg_NoneBorder", "QWidget{background-color:#FFFFFF;border:none;}",
     "QWidget{background-color:#2B2C30;border:none;}"},
    {"QWidget_NormalWhiteBg_NoneBorder2", "QWidget{background-color:#FFFFFF;border:none;}",
     "QWidget{background-color:#2B2C30;border:none;}"},
    {"QWidget_NormalWhiteBg_Linear",
     "QWidget{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #FFFFFF,stop:1 #F2F5FA);border:none;"
     "border-radius:8px;}",
     "QWidget{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #3A3C42,stop:1 #2B2C30);border:none;"
     "border-radius:8px;}"},
    {"QWidget_NormalTipBg", "QWidget{background-color:#F7F8FA;border:1px solid #E5E6EB;border-radius:6px;}",
     "QWidget{background-color:#3A3C42;border:1px solid #4A4C52;border-radius:6px;}"},
    {"QScrollArea_TransBgAndNoneBorder",
     "QScrollArea{background:transparent;border:none;}QScrollArea>QWidget>QWidget{background:transparent;}",
     "QScrollArea{background:transparent;border:none;}QScrollArea>QWidget>QWidget{background:transparent;}"},
    {"QToolButton_SameMainWindowMax",
     "QToolButton{border:none;background:transparent;image:url(:/images/max_light.svg);}"
     "QToolButton:hover{background-color:#EBEDF0;}",
     "QToolButton{border:none;background:transparent;image:url(:/images/max_dark.svg);}"
     "QToolButton:hover{background-color:#44464C;}"},
    {"QToolButton_SameMainWindowClose",
     "QToolButton{border:none;background:transparent;image:url(:/images/close_light.svg);}"
     "QToolButton:hover{background-color:#F53F3F;image:url(:/images/close_hover.svg);}",
     "QToolButton{border:none;background:transparent;image:url(:/images/close_dark.svg);}"
     "QToolButton:hover{background-color:#F53F3F;image:url(:/images/close_hover.svg);}"},
    {"QToolButton_SameMainWindowClose1",
     "QToolButton{border:none;background:transparent;image:url(:/images/close_light.svg);}"
     "QToolButton:hover{background-color:#EBEDF0;}",
     "QToolButton{border:none;background:transparent;image:url(:/images/close_dark.svg);}"
     "QToolButton:hover{background-color:#44464C;}"},
    {"QLabel_IMMainStyle_Title", "QLabel{color:#1F2329;font-size:16px;font-weight:bold;background:transparent;}",
     "QLabel{color:#FFFFFF;font-size:16px;font-weight:bold;background:transparent;}"},
    {"QLabel_SplitLine2", "QLabel{background-color:#E5E6EB;border:none;min-height:1px;max-height:1px;}",
     "QLabel{background-color:#44464C;border:none;min-height:1px;max-height:1px;}"},
    {"QLabel_TembrixTitle4", "QLabel{color:#1F2329;font-size:16px;font-weight:bold;background:transparent;}",
     "QLabel{color:#FFFFFF;font-size:16px;font-weight:bold;background:transparent;}"},
    {"QLabel_TembrixTitle5", "QLabel{color:#646A73;font-size:14px;background:transparent;}",
     "QLabel{color:#A6A8AD;font-size:14px;background:transparent;}"},
    {"QWidget_Input_Error", "QWidget{background-color:#FFFFFF;border:1px solid #F53F3F;border-radius:4px;}",
     "QWidget{background-color:#2B2C30;border:1px solid #F53F3F;border-radius:4px;}"},
    {"QLabel_IMInsertButtonStyle", "QLabel{color:#FFFFFF;background:transparent;}",
     "QLabel{color:#FFFFFF;background:transparent;}"},
    {"QPushButton_IMButton_Style10",
     "QPushButton{color:#FFFFFF;background-color:#3370FF;border:none;border-radius:4px;font-size:14px;"
     "padding:0 16px;}QPushButton:hover{background-color:#4E83FD;}QPushButton:pressed{background-color:#245BDB;}"
     "QPushButton:disabled{background-color:#BACEFD;}",
     "QPushButton{color:#FFFFFF;background-color:#3370FF;border:none;border-radius:4px;font-size:14px;"
     "padding:0 16px;}QPushButton:hover{background-color:#4E83FD;}QPushButton:pressed{background-color:#245BDB;}"
     "QPushButton:disabled{background-color:#2E4A8C;}"},
    {"QToolButton_MinimizeGrayBg2",
     "QToolButton{border:none;background:transparent;image:url(:/images/login/minimize_gray.svg);}"
     "QToolButton:hover{background-color:#F2F2F2;border-radius:4px;}",
     "QToolButton{border:none;background:transparent;image:url(:/images/login/minimize_gray.svg);}"
     "QToolButton:hover{background-color:#44464C;border-radius:4px;}"},
};

// Marks the font rule applyCurrentFontSize keeps at the end of a widget's own
// sheet; a sheet's font beats setFont, so the size has to live in the sheet.
constexpr char kFontProperty[] = "kivFontPixelSize";
const QString kFontRuleMarker = QStringLiteral("/*kiv-font*/");

QString sheetWithoutFontRule(const QString &sheet)
{
    const int at = sheet.indexOf(kFontRuleMarker);
    return at < 0 ? sheet : sheet.left(at);
}

QString fontRuleOf(const QString &sheet)
{
    const int at = sheet.indexOf(kFontRuleMarker);
    return at < 0 ? QString() : sheet.mid(at);
}

bool underStyleSheet(const QWidget *widget)
{
    if (qApp && !qApp->styleSheet().isEmpty())
        return true;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            return true;
    }
    return false;
}

} // namespace

GlobalStyle::GlobalStyle()
{
    for (const StyleEntry &entry : kBuiltInStyles)
        registerStyle(QLatin1String(entry.name), QLatin1String(entry.light), QLatin1String(entry.dark));
}

GlobalStyle *GlobalStyle::getInstance()
{
    static GlobalStyle instance;
    return &instance;
}

GlobalStyle::Look GlobalStyle::currentLook() const
{
    return m_look;
}

void GlobalStyle::setCurrentLook(Look look)
{
    if (m_look == look)
        return;
    m_look = look;
    emit lookChanged(look);
}

bool GlobalStyle::hasStyle(const QString &name) const
{
    return m_styles.contains(name);
}

QString GlobalStyle::styleSheet(const QString &name) const
{
    const auto it = m_styles.constFind(name);
    if (it == m_styles.constEnd())
        return QString();
    return m_look == DarkLook ? it->dark : it->light;
}

void GlobalStyle::registerStyle(const QString &name, const QString &lightSheet, const QString &darkSheet)
{
    m_styles.insert(name, Sheets{lightSheet, darkSheet});
}

bool GlobalStyle::applyCurrentStyle(QWidget *widget, const QString &name, bool append)
{
    if (!widget)
        return false;
    if (!hasStyle(name)) {
        qWarning().noquote() << "GlobalStyle: unknown style" << name;
        return false;
    }
    const QString current = widget->styleSheet();
    const QString base = append ? sheetWithoutFontRule(current) : QString();
    // An explicit font size outlasts a change of the named style.
    widget->setStyleSheet(base + styleSheet(name) + fontRuleOf(current));
    // Callers measure right after, so the sheet's font must be in place now.
    widget->ensurePolished();
    return true;
}

void GlobalStyle::applyCurrentFontSize(QWidget *widget, int pixelSize, QFont::Weight weight)
{
    if (!widget || pixelSize <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    widget->setFont(font);
    if (underStyleSheet(widget)) {
        // Qt's sheet weights are CSS weights, eight times QFont's.
        // The property selector outranks the type selectors of the named styles.
        widget->setProperty(kFontProperty, pixelSize);
        const QString rule = QStringLiteral("*[%1=\"%2\"]{font-size:%2px;font-weight:%3;}")
                                 .arg(QLatin1String(kFontProperty))
                                 .arg(pixelSize)
                                 .arg(int(weight) * 8);
        QString own = sheetWithoutFontRule(widget->styleSheet());
        // A bare list of declarations is read by Qt as "* { ... }"; say so
        // explicitly, or the appended rule would make the sheet unparsable.
        if (!own.trimmed().isEmpty() && !own.contains(QLatin1Char('{')))
            own = QStringLiteral("* {") + own + QStringLiteral("}");
        widget->setStyleSheet(own + kFontRuleMarker + rule);
        widget->ensurePolished();
    }
}

void GlobalStyle::disableOsFocusEffect(QWidget *widget)
{
    if (widget)
        widget->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void GlobalStyle::applyWidgetPainter(QPainter *painter, QWidget *widget)
{
    if (!painter || !widget)
        return;
    QStyleOption option;
    option.initFrom(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, widget);
}
