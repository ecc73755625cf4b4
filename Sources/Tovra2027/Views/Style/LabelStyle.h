#pragma once

#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

/// Gives the `Text` it is declared in the theme's font, line height and padding for a few plain numbers: once
/// all of them are known, and again when one changes. A screen has hundreds of labels, and bindings for each
/// of these cost more than laying out the text.
class LabelStyle : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(double size MEMBER m_size NOTIFY changed)
    Q_PROPERTY(int weight MEMBER m_weight NOTIFY changed)
    Q_PROPERTY(int design MEMBER m_design NOTIFY changed)
    Q_PROPERTY(bool simplified MEMBER m_simplified NOTIFY changed)
    Q_PROPERTY(double tracking MEMBER m_tracking NOTIFY changed)
    Q_PROPERTY(bool struckOut MEMBER m_struckOut NOTIFY changed)
    Q_PROPERTY(double lineSpacing MEMBER m_lineSpacing NOTIFY changed)

public:
    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private slots:
    void apply();

private:
    double m_size = 13;
    int m_weight = QFont::Normal;
    int m_design = 0;
    bool m_simplified = false;
    double m_tracking = 0;
    bool m_struckOut = false;
    double m_lineSpacing = 0;
    bool m_followsText = false;
};
