/*
 * Finds the processor speed in MHz for the installer's conditions. It uses the registry's "~MHz"
 * value when that is above 100. Otherwise it counts time-stamp ticks over an interval, at raised
 * priority, and keeps the result for later calls in the process.
 */
#include "CpuSpeed.h"

#include <windows.h>
#include <intrin.h>

#include <cmath>

#include "ExecCompare.h"
#include "RegIni.h"

namespace installer {

namespace {

// Zero until the first measurement. After that, every later call returns it without measuring
// again, unless the registry gives a usable value first.
int measuredMHz = 0;

// Raises the process and thread priority for the measurement and restores them afterwards.
class RealTimePriority {
public:
    // Keeps the previous class and priority before raising them. The destructor restores them even
    // when a measurement returns early.
    RealTimePriority()
        : processClass_(GetPriorityClass(GetCurrentProcess())),
          threadPriority_(GetThreadPriority(GetCurrentThread())) {
        SetPriorityClass(GetCurrentProcess(), REALTIME_PRIORITY_CLASS);
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    }
    // Undoes the steps in reverse order: the thread priority first, then the process class.
    ~RealTimePriority() {
        SetThreadPriority(GetCurrentThread(), threadPriority_);
        SetPriorityClass(GetCurrentProcess(), processClass_);
    }
    RealTimePriority(const RealTimePriority&) = delete;
    RealTimePriority& operator=(const RealTimePriority&) = delete;

private:
    DWORD processClass_;
    int threadPriority_;
};

// Compares time-stamp ticks with performance-counter ticks over the same interval. For example,
// 30,000,000 time-stamp ticks over 100,000 counter ticks at a frequency of 10,000,000 give 30e6 ×
// 10e6 / (1e5 × 1e6) = 3000 MHz. It returns 0 when the counter is missing or did not advance.
int MeasureWithCounter() {
    LARGE_INTEGER frequency = {};
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0) return 0;
    LARGE_INTEGER counterStart = {}, counterEnd = {};
    Sleep(10);
    QueryPerformanceCounter(&counterStart);
    unsigned long long ticksStart = __rdtsc();
    Sleep(10);
    QueryPerformanceCounter(&counterEnd);
    unsigned long long ticksEnd = __rdtsc();
    long long counterTicks = counterEnd.QuadPart - counterStart.QuadPart;
    if (counterTicks <= 0) return 0;
    double mhz = static_cast<double>(ticksEnd - ticksStart) *
                 static_cast<double>(frequency.QuadPart) /
                 (static_cast<double>(counterTicks) * 1000000.0);
    return static_cast<int>(std::lround(mhz));
}

// Assumes the 500 ms sleep lasted exactly 500 ms. For example, 1,500,000,000 ticks give 1.5e9 ×
// 1000 / (500 × 1e6) = 3000 MHz.
int MeasureWithSleep() {
    Sleep(10);
    unsigned long long ticksStart = __rdtsc();
    Sleep(500);
    unsigned long long ticksEnd = __rdtsc();
    return static_cast<int>(
        std::lround(static_cast<double>(ticksEnd - ticksStart) * 1000.0 / (500.0 * 1000000.0)));
}

}  // namespace

int CpuSpeedMHz() {
    long long registered = NumberOf(
        RegReadValue("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                     "~MHz", "0"));
    // The registry is read again on every call. A missing, non-numeric or small value falls
    // through to the cached or measured speed.
    if (registered > 100) return static_cast<int>(registered);
    if (measuredMHz > 0) return measuredMHz;
    RealTimePriority priority;
    int mhz = MeasureWithCounter();
    // A counter result of 100 or less, including 0 on failure, is replaced by the slower
    // sleep-based measurement.
    if (mhz <= 100) mhz = MeasureWithSleep();
    measuredMHz = mhz;
    return measuredMHz;
}

}  // namespace installer
