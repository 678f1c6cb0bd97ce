#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace trophalia::test {

// A tiny web site on 127.0.0.1 for the browser's tests. Every path answers with a page titled
// after it ("/two" has the title "two"), except "/slow", which sends its headers and a little of
// its page and then nothing more, so it stays loading until stopped.
class LocalSite : public QObject
{
public:
    LocalSite()
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    bool isListening() const { return server_.isListening(); }
    // "127.0.0.1:PORT"
    QString host() const { return QStringLiteral("127.0.0.1:") + QString::number(server_.serverPort()); }
    // The paths asked for, in order.
    const QStringList &requests() const { return requests_; }

private:
    void accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> words = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffers_.remove(socket);
        const QString path = QString::fromLatin1(words.value(1));
        requests_ << path;
        if (path == QLatin1StringView("/favicon.ico")) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (path == QLatin1StringView("/slow")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n"
                          "<html><head><title>slow</title></head><body>");
            return; // the rest never comes
        }
        const QByteArray name = path.mid(1).toUtf8();
        const QByteArray page = "<html><head><title>" + name + "</title></head><body><h1>" + name + "</h1></body></html>";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(page.size()) + "\r\n\r\n" + page);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> buffers_;
    QStringList requests_;
};

} // namespace trophalia::test
