#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QStringList>

// The example voice commands the listening tip shows, looked up once when
// the tool is built.
class KIVWIDGETS_EXPORT ExampleTool : public QObject
{
    Q_OBJECT

public:
    explicit ExampleTool(QObject *parent = nullptr);

    // One of the examples, drawn at random; the same may come twice in a row.
    QString getCommandExmaple() const;

private:
    QStringList m_examples;
};
