// What a new player starts with.
#pragma once

#include <memory>

#include "app/savedata/savedata.h"

namespace tessera {

namespace SavedataExtensions {

// Offers the new game both as a free function and behind an interface, through which the read
// service receives its factory; `SavedataFactory` just forwards to the function, so both give the
// same result.
std::shared_ptr<Savedata> CreateNewSavedata();

}  // namespace SavedataExtensions

class ISavedataFactory {
 public:
  virtual ~ISavedataFactory() = default;
  virtual std::shared_ptr<Savedata> CreateNewSavedata() const = 0;
};

class SavedataFactory final : public ISavedataFactory {
 public:
  std::shared_ptr<Savedata> CreateNewSavedata() const override {
    return SavedataExtensions::CreateNewSavedata();
  }
};

}  // namespace tessera
