#pragma once

#include <string>

/// For the command-line tools: takes "--name VALUE" or "--name=VALUE" at
/// argv[i] into value, moving i past VALUE. False when argv[i] is not that
/// option. missing is set when "--name" is the last argument and has no
/// value; a "--name=" gives an empty value.
inline bool TakeOption(const std::string& name, int argc, char** argv, int& i, std::string& value, bool& missing)
{
    const std::string arg = argv[i];
    if (arg == name) {
        missing = i + 1 >= argc;
        if (!missing)
            value = argv[++i];
        return true;
    }
    if (arg.rfind(name + "=", 0) == 0) {
        value = arg.substr(name.size() + 1);
        missing = false;
        return true;
    }
    return false;
}

/// For the command-line tools: whether arg is the switch "--name", which
/// takes no value. valueGiven is set for "--name=VALUE", the switch given a
/// value it does not take (a usage error); it is still the switch.
inline bool TakeSwitch(const std::string& name, const std::string& arg, bool& valueGiven)
{
    valueGiven = arg.rfind(name + "=", 0) == 0;
    return valueGiven || arg == name;
}
