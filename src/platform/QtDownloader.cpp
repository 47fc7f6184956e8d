#include "QtDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace zuz {
namespace {

// How often the progress is asked while the server sends nothing: often enough that a
// cancel takes effect at once.
constexpr std::chrono::milliseconds AskInterval{100};

} // namespace

HttpResponse QtDownloader::fetch(const std::string& url,
                                 const std::function<bool(long long received)>& progress)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("VB OpenUrl"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(m_timeout);
    QTimer ask;
    ask.setInterval(AskInterval);
    bool abandoned = false;
    const auto abandon = [&] {
        abandoned = true;
        ask.stop();
        reply->abort();
    };
    long long received = 0;
    const auto report = [&] {
        if (progress && !progress(received))
            abandon();
    };
    QObject::connect(&silence, &QTimer::timeout, reply, abandon);
    QObject::connect(&ask, &QTimer::timeout, reply, report);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 bytes, qint64) {
        silence.start();
        received = bytes;
        report();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    silence.start();
    ask.start();
    loop.exec();

    HttpResponse response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.completed = !abandoned && reply->error() == QNetworkReply::NoError;
    if (!abandoned)
        response.body = reply->readAll().toStdString();
    delete reply;
    return response;
}

} // namespace zuz
