#pragma once

#include "engine/Base.h"

#include <algorithm>

/// Null when the position is out of range.
template <class T>
T* elementAt(const RefVector<T>& list, int position)
{
    return position >= 0 && position < std::ssize(list) ? list[position].get() : nullptr;
}

/// Null for an empty list.
template <class T>
T* lastElement(const RefVector<T>& list)
{
    return list.empty() ? nullptr : list.back().get();
}

/// Where that very object stands, or -1.
template <class T>
int positionOf(const RefVector<T>& list, const T* element)
{
    const auto found = std::ranges::find(list, element, &RefPtr<T>::get);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}
