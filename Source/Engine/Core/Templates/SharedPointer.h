#pragma once

#include <memory>

/** A shared reference that may be empty. */
template <class T>
class TSharedPtr : public std::shared_ptr<T>
{
public:
	using std::shared_ptr<T>::shared_ptr;
	using std::shared_ptr<T>::operator=;

	bool IsValid() const { return this->get() != nullptr; }
};
