#include "QtDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace zuz {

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
    bool abandoned = false;
    const auto abandon = [&] {
        abandoned = true;
        reply->abort();
    };
    QObject::connect(&silence, &QTimer::timeout, reply, abandon);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64) {
        silence.start();
        if (progress && !progress(received))
            abandon();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    silence.start();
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
