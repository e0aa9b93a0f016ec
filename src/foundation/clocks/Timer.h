#pragma once

namespace Kovra {

/// A clock that its owner steps once a frame. Stopping it freezes its time, not the engine's.
class Timer {
public:
    virtual ~Timer() = default;

    /// Steps by the engine's frame time.
    virtual void Update();
    virtual void Update(float deltaTime);
    virtual void Reset() { _nowTime = 0; }
    virtual void Stop() { _isPlay = false; }
    void Play() { _isPlay = true; }

    /// The last step in seconds; 0 when it was taken while stopped.
    float DeltaTime() const { return _deltaTime; }
    void SetDeltaTime(float deltaTime) { _deltaTime = _isPlay ? deltaTime : 0; }
    /// The engine's frame time, stopped or not.
    float DeltaTimeNonStop() const;

    float NowTime() const { return _nowTime; }
    bool IsPlay() const { return _isPlay; }
    bool IsStop() const { return !_isPlay; }

protected:
    float _nowTime = 0;

private:
    float _deltaTime = 0;
    bool _isPlay = true;
};

}  // namespace Kovra
