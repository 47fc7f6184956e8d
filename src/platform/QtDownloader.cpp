#include "platform/QtDownloader.h"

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

// An address the request can go to: http or https, and a host.
bool isHttpAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

} // namespace

HttpResponse QtDownloader::fetch(const std::string& url,
                                 const std::function<bool(long long received)>& progress)
{
    HttpResponse response;
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!isHttpAddress(address)) {
        response.failure = HttpResponse::Failure::BadAddress;
        return response;
    }
    QNetworkAccessManager network;
    QNetworkRequest request(address);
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
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setInterval(m_deadline);
    QTimer ask;
    ask.setInterval(AskInterval);
    const auto abandon = [&](HttpResponse::Failure why) {
        if (response.failure == HttpResponse::Failure::None)
            response.failure = why;
        ask.stop();
        reply->abort();
    };
    long long received = 0;
    const auto report = [&] {
        if (progress && !progress(received))
            abandon(HttpResponse::Failure::Cancelled);
    };
    // A silent server and a slow one both hold the program past the time it may wait.
    std::chrono::milliseconds waited{};
    QObject::connect(&silence, &QTimer::timeout, reply, [&] {
        waited = m_timeout;
        abandon(HttpResponse::Failure::TimedOut);
    });
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        waited = m_deadline;
        abandon(HttpResponse::Failure::TimedOut);
    });
    QObject::connect(&ask, &QTimer::timeout, reply, report);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [&](qint64 bytes, qint64 announced) {
                         silence.start();
                         received = bytes;
                         if (bytes > m_maxBytes || announced > m_maxBytes)
                             abandon(HttpResponse::Failure::TooLarge);
                         else
                             report();
                     });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    silence.start();
    deadline.start();
    ask.start();
    loop.exec();

    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An error status is an answer, whose code tells what went wrong; any other error (no
    // server, a connection cut in the middle of the body) is the network's.
    const bool errorStatus = response.status >= 300;
    if (response.failure == HttpResponse::Failure::None &&
        reply->error() != QNetworkReply::NoError && !errorStatus)
        response.failure = HttpResponse::Failure::Network;
    response.completed = response.failure == HttpResponse::Failure::None;
    switch (response.failure) {
    case HttpResponse::Failure::None:
        response.body = reply->readAll().toStdString();
        break;
    case HttpResponse::Failure::Network:
        response.detail = reply->errorString().toStdString();
        break;
    case HttpResponse::Failure::TimedOut:
        response.detail = std::to_string((waited.count() + 999) / 1000);
        break;
    case HttpResponse::Failure::TooLarge:
        response.detail = std::to_string(m_maxBytes >> 20);
        break;
    case HttpResponse::Failure::BadAddress:
    case HttpResponse::Failure::Cancelled:
        break;
    }
    delete reply;
    return response;
}

} // namespace zuz
