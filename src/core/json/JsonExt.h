#pragma once

#include "core/json/JsonProvider.h"

// The two codecs as direct calls. A record is read back with the codec that wrote it.
namespace veltrix::core {

template <class T>
std::string ToDocumentJson(const T& object) {
    return DocumentJsonProvider().ToJson(object);
}

template <class T>
std::string ToEngineJson(const T& object) {
    return EngineJsonProvider().ToJson(object);
}

/// An empty text gives `T{}`.
template <class T>
T ParseDocumentJson(std::string_view text) {
    return text.empty() ? T{} : DocumentJsonProvider().FromJson<T>(text);
}

template <class T>
T ParseEngineJson(std::string_view text) {
    return EngineJsonProvider().FromJson<T>(text);
}

/// A deep copy of what the codec carries.
template <class T>
T CopyByDocumentJson(const T& object) {
    return ParseDocumentJson<T>(ToDocumentJson(object));
}

template <class T>
T CopyByEngineJson(const T& object) {
    return ParseEngineJson<T>(ToEngineJson(object));
}

}  // namespace veltrix::core
