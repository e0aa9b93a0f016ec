#pragma once

#include <optional>
#include <string>

#include "engine/core/Routine.h"

namespace Kovra {

/// One way of learning the Unix time, in seconds.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    /// The last time that was obtained.
    double NowTime() const { return _nowTime; }
    bool IsSccessUpdate() const { return _isSccessUpdate; }
    /// One attempt.
    virtual Routine UpdateTime() = 0;

protected:
    double _nowTime = 0;
    bool _isSccessUpdate = false;
};

/// Asks a time server, while the frames go on. Every kind of failure is quiet.
class UrlTimeSource : public ITimeSource {
public:
    /// The server's reply, of which only `st`, its Unix time, is used.
    struct HttpData {
        std::string id;
        float it = 0;
        std::optional<double> st;
        int leap = 0;
        std::int64_t next = 0;
        int step = 0;

        void Describe(Fields& fields);
    };

    UrlTimeSource(std::string url, int timeOutSpan)
        : SourceURL(std::move(url)), TimeOutSpan(timeOutSpan) {}

    std::string SourceURL;
    /// Seconds.
    int TimeOutSpan;

    Routine UpdateTime() override;

private:
    void TakeReply(const std::string& body);
};

/// Reads the device's clock, which never fails.
class LocalTimeSource : public ITimeSource {
public:
    /// The Unix time that an update gives now.
    static double Read();

    Routine UpdateTime() override;
};

}  // namespace Kovra
