/*
 * Registers the basic text inputs and the plain-text label, each as a single widget of set width
 * holding sample text, ready to be typed in or resized by its content.
 */
#include "GalleryRegistry.h"

#include "basic/KivBaseLineEdit.h"
#include "basic/KivBaseTextEdit.h"
#include "basic/KivPlainTextEdit.h"
#include "basic/KivPlainTextLabel.h"
#include "basic/PopEditWidget.h"
#include "basic/SearchLineEdit.h"

KIV_GALLERY_DEMO("basic", "KivBaseLineEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new KivBaseLineEdit(QStringLiteral("Lesson title"), stage);
    edit->setFixedSize(260, 32);
    // A fixed sample string: nothing here counts characters, so it stays "12/40" whatever is
    // typed.
    edit->setRightText(QStringLiteral("12/40"));
    return edit;
});

KIV_GALLERY_DEMO("basic", "SearchLineEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new SearchLineEdit(stage);
    edit->setFixedSize(260, 32);
    edit->setPlaceholderText(QStringLiteral("Search contacts"));
    edit->setText(QStringLiteral("Ada"));
    return edit;
});

KIV_GALLERY_DEMO("basic", "KivPlainTextEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new KivPlainTextEdit(true, stage);
    edit->setFixedSize(300, 90);
    // The length limit and the ban on line breaks are set before the text, so they already hold
    // when it arrives. The sample has 45 characters and fits within the 60.
    edit->setMaxLength(60);
    edit->setNoEnterInput(true);
    edit->setPlainText(QStringLiteral("At most sixty characters, and no line breaks."));
    return edit;
});

KIV_GALLERY_DEMO("basic", "KivPlainTextLabel", [](QWidget *stage) -> QWidget * {
    auto *label = new KivPlainTextLabel(stage);
    // Fixes the width alone and leaves the height free to follow the wrapped text.
    label->setFixedWidth(220);
    // The class name as selector keeps these colours to the label and away from its child widgets.
    label->setStyleSheet(QStringLiteral("KivPlainTextLabel{background: #FFFFFF; color: #333333;}"));
    label->setPlainText(QStringLiteral("A plain-text label that wraps its words and takes the height of its text."));
    return label;
});

KIV_GALLERY_DEMO("basic", "PopEditWidget", [](QWidget *stage) -> QWidget * {
    auto *pop = new PopEditWidget(QStringLiteral("Notes for the next lesson"), stage);
    pop->setFixedSize(320, 160);
    pop->setReadOnly(false);
    return pop;
});

KIV_GALLERY_DEMO("basic", "KivBaseTextEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new KivBaseTextEdit(QStringLiteral("Right-click for copy, paste, cut and delete."), stage);
    edit->setFixedSize(300, 90);
    return edit;
});
