#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "ui/kit/badges/QuilBadgeStyle.h"
#include "ui/kit/text/AmountFormatter.h"

namespace veltrix::kit {

/// What a badge shows.
struct QuilBadgeContentData {
    bool isShown = false;
    /// Unshaped.
    std::string text;
    /// Wins over the badge's own.
    QuilBadgeStylePtr style;

    static QuilBadgeContentData OfCount(bool isShown, int count, bool withPlus = false,
                                        const IAmountFormatter& formatter = AmountFormatter(),
                                        QuilBadgeStylePtr style = nullptr) {
        return {isShown, formatter.GetAmountLocalized(count, withPlus), std::move(style)};
    }

    bool operator==(const QuilBadgeContentData&) const = default;
    /// Of `isShown`, `text` and the style object.
    size_t Hash() const {
        return (std::hash<bool>{}(isShown) * 397 ^ std::hash<std::string>{}(text)) * 397 ^
               std::hash<const QuilBadgeStyle*>{}(style.get());
    }
};

using QuilBadgeUpdateDelegate = std::function<QuilBadgeContentData()>;

/// A badge's content and, optionally, where fresh content comes from for as long as `owner` lives.
class QuilBadgeData {
public:
    explicit QuilBadgeData(QuilBadgeContentData content = {}, Owner owner = {}, QuilBadgeUpdateDelegate update = {})
        : _contentData(std::move(content)), _owner(std::move(owner)), _updateDelegate(std::move(update)) {}

    const QuilBadgeContentData& GetContent(bool force) {
        if (force && _updateDelegate && _owner.IsAlive()) _contentData = _updateDelegate();
        return _contentData;
    }

private:
    QuilBadgeContentData _contentData;
    Owner _owner;
    QuilBadgeUpdateDelegate _updateDelegate;
};

using QuilBadgeDataPtr = std::shared_ptr<QuilBadgeData>;

}  // namespace veltrix::kit
