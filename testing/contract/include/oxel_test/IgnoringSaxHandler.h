// A handler for the JSON library's SAX parser that takes every event and
// does nothing with it: what tokenising a text costs, or a base that a
// test's handler derives from to watch the few events it cares for (a
// derived class's function of the same name hides the one here).
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace oxel_test {

struct IgnoringSaxHandler {
    using json = nlohmann::json;

    bool null() { return true; }
    bool boolean(bool /*value*/) { return true; }
    bool number_integer(json::number_integer_t /*value*/) { return true; }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return true; }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) { return true; }
    bool string(json::string_t& /*value*/) { return true; }
    bool binary(json::binary_t& /*value*/) { return true; }
    bool start_object(std::size_t /*elements*/) { return true; }
    bool key(json::string_t& /*name*/) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t /*elements*/) { return true; }
    bool end_array() { return true; }
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& /*error*/) {
        return false;
    }
};

}  // namespace oxel_test
