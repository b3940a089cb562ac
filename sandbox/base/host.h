#pragma once

#include <QDir>
#include <QHash>
#include <QStringList>

namespace sandbox {

/// What the sandbox has of the machine it runs on: an address, a folder, a console and a way to reach the app.
struct Host {
    struct SentOtp {
        QString recipient;
        QString code;
    };

    QString baseUrl;
    QDir dataDir;
    QString linkProgram;
    QStringList linkArguments;
    /// Stands in for the phones and mailboxes of the world. Never written to disk.
    QList<SentOtp> sentOtps = {};
    struct Rows {
        int count;
        /// The field of `data` that holds the list; none when `data` is the list or its longest list is meant.
        QString field;
    };
    /// How many rows the list in a reply of each path holds, for trying the app on long lists. Never written to disk.
    QHash<QString, Rows> rowsOfPath = {};

    void sendOtp(const QString& recipient, const QString& code);
    /// Hands an app link to the link program; false when there is none or it does not start.
    bool openLink(const QString& link) const;
};

/// Writes one line to standard output, at once.
void say(const QString& line);

} // namespace sandbox
