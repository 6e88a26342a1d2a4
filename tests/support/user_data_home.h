#pragma once
// XDG_DATA_HOME pointed at a test's own folder, where the program keeps its user data, and put
// back as it was: set again when it was set, removed when it was not.
#include <cstdlib>
#include <string>

class UserDataHome {
public:
    void Set(const std::string& folder) {
        const char* old = std::getenv("XDG_DATA_HOME");
        had_ = old != nullptr;
        old_ = old ? old : "";
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    void Restore() const {
        if (had_)
            setenv("XDG_DATA_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    std::string old_;
    bool had_ = false;
};
