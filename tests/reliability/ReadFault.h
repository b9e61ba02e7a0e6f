#pragma once

#include <string>

/// Read faults injected under every read(2) of this test program (the
/// program defines read itself, so its calls and its libraries' calls come
/// here first). While armed, reads of one file deliver its bytes until the
/// process has read `after` bytes of it in all, counted over every opening,
/// and then fail with EIO, as a flaky disk or a network share would.
namespace ReadFault {

/// Arms the fault for the file at path (its real path, looked up now);
/// false when there is no such file.
bool Arm(const std::string& path, long long after);
/// Reads go straight to the system again.
void Disarm();
/// How many reads of the armed file have failed so far.
int Failures();

/// Arms on construction (Armed() tells whether that worked), disarms on
/// destruction.
class Scope {
public:
    Scope(const std::string& path, long long after) : m_bArmed(Arm(path, after)) {}
    ~Scope() { Disarm(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    bool Armed() const { return m_bArmed; }

private:
    bool m_bArmed;
};

} // namespace ReadFault
