// SIGTERM, SIGHUP and SIGINT as quit requests.
#include "platform/signals.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include <signal.h>
#include <unistd.h>

namespace {

// Written in the handler and read outside it, hence volatile sig_atomic_t; 0 means none came yet.
volatile std::sig_atomic_t endingSignal = 0;

void NoteEndingSignal(int signal) {
    // The first signal stays: SIGTERM after SIGINT still leaves SIGINT.
    if (endingSignal == 0) endingSignal = signal;
}

} // namespace

void CatchEndingSignals() {
    struct sigaction note {};
    note.sa_handler = NoteEndingSignal;
    sigemptyset(&note.sa_mask);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &note, nullptr);
}

int EndingSignal() {
    return endingSignal;
}

void EndBySignal(int signal) {
    // Neither death by signal nor _Exit flushes stdio buffers.
    std::fflush(nullptr);
    // With NoteEndingSignal still installed, raise would only note the signal and return.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(signal, &plain, nullptr);
    // A blocked signal would merely stay pending after raise.
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal); // a signal whose default action is not to end
}
