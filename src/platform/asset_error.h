// The one error type for bad assets: names the file, the object, the field and the fault.
#pragma once

#include <stdexcept>
#include <string>

namespace hr {

struct AssetError : std::runtime_error {
  AssetError(std::string file_, std::string object_, std::string field_, std::string fault_)
      : std::runtime_error(compose(file_, object_, field_, fault_)),
        file(std::move(file_)), object(std::move(object_)), field(std::move(field_)), fault(std::move(fault_)) {}

  std::string file, object, field, fault;

 private:
  static std::string compose(const std::string& file, const std::string& object, const std::string& field,
                             const std::string& fault) {
    std::string out;
    for (const std::string* part : {&file, &object, &field}) {
      if (part->empty()) continue;
      out += *part;
      out += ": ";
    }
    return out + fault;
  }
};

}  // namespace hr
