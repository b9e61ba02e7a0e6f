#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

/// A table of the document held in a piece that copies of the document
/// share until one of them writes to it (copy on write). Reading through a
/// const table never copies; any access through a non-const one takes a
/// piece of its own first, so a reference obtained from it must not be kept
/// across a copy of the document.
template <class T>
class ZShared {
public:
    ZShared() : m_pPiece(std::make_shared<Piece>()) {}

    const T& Get() const { return m_pPiece->value; }
    T& Edit()
    {
        if (m_pPiece.use_count() > 1)
            m_pPiece = std::make_shared<Piece>(*m_pPiece);
        return m_pPiece->value;
    }

    decltype(auto) operator[](std::size_t i) const { return Get()[i]; }
    decltype(auto) operator[](std::size_t i) { return Edit()[i]; }
    auto begin() const { return std::begin(Get()); }
    auto end() const { return std::end(Get()); }
    auto begin() { return std::begin(Edit()); }
    auto end() { return std::end(Edit()); }

    bool operator==(const ZShared& other) const
    {
        return m_pPiece == other.m_pPiece || Same(Get(), other.Get());
    }

    /// Takes other's piece when it holds the same values, so that equal
    /// tables are held once.
    void ShareIfEqual(const ZShared& other)
    {
        if (m_pPiece != other.m_pPiece && Same(Get(), other.Get()))
            m_pPiece = other.m_pPiece;
    }

    /// The piece's address, the same in every copy that shares it, and its
    /// size: what a set of copies holds is the sum over distinct addresses.
    const void* Address() const { return m_pPiece.get(); }
    static constexpr std::size_t kBytes = sizeof(T);

private:
    struct Piece {
        T value{};
    };

    template <class U>
    static bool Same(const U& a, const U& b)
    {
        if constexpr (std::is_array_v<U>) {
            for (std::size_t i = 0; i < std::extent_v<U>; ++i)
                if (!Same(a[i], b[i]))
                    return false;
            return true;
        } else {
            return a == b;
        }
    }

    std::shared_ptr<Piece> m_pPiece;
};
