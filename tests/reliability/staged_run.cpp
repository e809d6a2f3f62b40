// Runs of the staged programs in a fresh folder, headless, with a key script.
#include "staged_run.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

// Runs as nobody must enter the folder; a test may have closed it by the end.
void StagedRun::SetUp() {
    ::chmod(folder.c_str(), 0755);
}

void StagedRun::TearDown() {
    ::chmod(folder.c_str(), 0755);
    // Outside() builds its paths with this same prefix: for a folder "traid-reliability-Ab12Cd",
    // Outside("shared") is "traid-reliability-Ab12Cd-shared". The dash keeps the run's own folder
    // out of the sweep.
    const std::string prefix = folder.filename().string() + "-";
    std::error_code ignored;
    for (const auto& e : std::filesystem::directory_iterator(folder.parent_path(), ignored))
        if (e.path().filename().string().starts_with(prefix))
            std::filesystem::remove_all(e.path(), ignored);
}

namespace {
const char* const setpriv = "/usr/bin/setpriv";
}

// Without root the run already lacks privileges and needs no help; as root, setpriv must be there
// to execute.
bool StagedRun::CanRunAsNobody() {
    return ::geteuid() != 0 || ::access(setpriv, X_OK) == 0;
}

void StagedRun::CopyDataFiles() {
    // copy_file throws when the target exists, so a second call in the same folder fails the test.
    for (const char* name : {"ZUNK4DAT.GFX", "ZUNK42.DAT"})
        std::filesystem::copy_file(std::filesystem::path(TRAID_STAGE_DIR) / name, folder / name);
}

std::vector<std::string> StagedRun::Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets a test compare the result with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

RunOutcome StagedRun::Run(const RunPlan& plan) {
    return Finish(Start(plan));
}

// Each started run must go to Finish once: it reaps the child and removes the two files made here,
// which TearDown's sweep does not match.
StartedRun StagedRun::Start(const RunPlan& plan) {
    // The script and the error output live outside the folder, which may be read-only.
    static int runs = 0;
    const std::string tag = folder.string() + "." + std::to_string(++runs);
    StartedRun started;
    started.keys = tag + ".keys";
    started.err = tag + ".err";
    started.timeoutSeconds = plan.timeoutSeconds;
    WriteFile(started.keys, plan.script);
    const std::string program = plan.program.front() == '/'
                                    ? plan.program
                                    : std::string(TRAID_STAGE_DIR) + "/" + plan.program;
    const std::string reuid = "--reuid=" + std::to_string(nobodyId);
    const std::string regid = "--regid=" + std::to_string(nobodyId);
    std::string groups = "--groups=";
    // The comma goes in only after the first number: groups 7 and 9 give "--groups=7,9".
    for (const gid_t g : plan.groups)
        groups += (groups.back() == '=' ? "" : ",") + std::to_string(g);
    std::vector<const char*> argv;
    // setpriv replaces itself with the program that follows its options, so the forked pid stays
    // the program's and signals sent to it arrive there.
    if (plan.asNobody && ::geteuid() == 0)
        for (const char* a : {setpriv, reuid.c_str(), regid.c_str(),
                              plan.groups.empty() ? "--clear-groups" : groups.c_str()})
            argv.push_back(a);
    argv.push_back(program.c_str());
    argv.push_back(plan.word.c_str());
    for (const std::string& a : plan.arguments) argv.push_back(a.c_str());
    argv.push_back(nullptr);

    started.pid = ::fork();
    if (started.pid == 0) {
        if (::chdir(plan.in.empty() ? folder.c_str() : plan.in.c_str()) != 0) ::_exit(120);
        ::setenv("TRAID_VIDEO", "headless", 1);
        ::setenv("TRAID_INPUT", started.keys.c_str(), 1);
        ::unsetenv("TRAID_RECORD");
        // Set after the defaults above, so a plan can override them; the unset list comes last and
        // wins over both.
        for (const auto& [name, value] : plan.environment) ::setenv(name.c_str(), value.c_str(), 1);
        for (const std::string& name : plan.unset) ::unsetenv(name.c_str());
        // Opened before setpriv gives root up, so the unprivileged user needs no right to create
        // the file. Exit codes 120 to 124 tell which step of the child's setup failed.
        if (std::freopen(started.err.c_str(), "w", stderr) == nullptr) ::_exit(121);
        if (std::freopen("/dev/null", "r", stdin) == nullptr) ::_exit(122);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(123);
        ::execv(argv[0], const_cast<char* const*>(argv.data()));
        ::_exit(124);
    }
    return started;
}

RunOutcome StagedRun::Finish(const StartedRun& run) {
    int status = 0;
    // The limit counts from this call, not from Start.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(run.timeoutSeconds);
    // WNOHANG returns 0 while the child still runs, and its pid once status is filled in.
    while (::waitpid(run.pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(run.pid, SIGKILL);
            ::waitpid(run.pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    RunOutcome o;
    if (WIFEXITED(status)) o.exitCode = WEXITSTATUS(status);
    // A run killed at the deadline ends here too: signal is SIGKILL and exitCode stays -1.
    if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
    o.err = ReadFile(run.err);
    std::filesystem::remove(run.keys);
    std::filesystem::remove(run.err);
    return o;
}

RunPlan Plan(std::string program, std::string script, std::string word) {
    RunPlan plan;
    plan.program = std::move(program);
    plan.script = std::move(script);
    plan.word = std::move(word);
    return plan;
}

RunPlan Shimmed(RunPlan plan, std::vector<std::pair<std::string, std::string>> settings) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The address sanitizer's runtime stops a program when another library is loaded ahead of it,
    // as the preloaded shim is; this option turns that check off and keeps the caller's other
    // options.
    settings.insert(settings.end(), {{"LD_PRELOAD", KILL_SHIM},
                                     {"ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") +
                                                          ":verify_asan_link_order=0"}});
    plan.environment.insert(plan.environment.end(), settings.begin(), settings.end());
    return plan;
}

std::string EscapeScript() {
    std::string script;
    // 200 taps, at 20, 40 and so on up to 4000.
    for (int t = 20; t <= 4000; t += 20) script += std::to_string(t) + " tap Esc\n";
    return script;
}
