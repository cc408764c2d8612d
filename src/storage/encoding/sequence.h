#pragma once

#include <coroutine>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace quorvex {

// One pass over the items that a coroutine yields. Nothing runs before the first step.
template <class T>
class [[nodiscard]] Generator {
 public:
  struct promise_type {
    T* current = nullptr;

    Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(T& item) {
      current = std::addressof(item);
      return {};
    }
    std::suspend_always yield_value(T&& item) { return yield_value(item); }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(Generator* walk = nullptr) : walk_(walk) {}
    T& operator*() const { return walk_->Current(); }
    T* operator->() const { return std::addressof(**this); }
    Iterator& operator++() {
      walk_->MoveNext();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return walk_->handle_.done(); }

   private:
    Generator* walk_;
  };

  Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Generator& operator=(Generator&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Generator() {
    if (handle_) handle_.destroy();
  }

  // Steps to the next item; false at the end. The coroutine's errors come out here.
  bool MoveNext() {
    if (!handle_.done()) handle_.resume();
    return !handle_.done();
  }
  // Valid until the next step; the caller may move from it.
  T& Current() const { return *handle_.promise().current; }

  Iterator begin() {
    MoveNext();
    return Iterator(this);
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Generator(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// A lazy result that can be walked any number of times; every walk starts from scratch.
template <class T>
class [[nodiscard]] Sequence {
 public:
  using Factory = std::function<Generator<T>()>;

  // Keeps the factory alive, so a coroutine lambda may use its captures for the whole walk.
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(std::shared_ptr<const Factory> factory)
        : factory_(std::move(factory)), walk_((*factory_)()), more_(walk_.MoveNext()) {}
    T& operator*() const { return walk_.Current(); }
    T* operator->() const { return std::addressof(**this); }
    Iterator& operator++() {
      more_ = walk_.MoveNext();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !more_; }

   private:
    std::shared_ptr<const Factory> factory_;
    Generator<T> walk_;
    bool more_;
  };

  explicit Sequence(Factory factory) : factory_(std::make_shared<const Factory>(std::move(factory))) {}

  Iterator begin() const { return Iterator(factory_); }
  std::default_sentinel_t end() const { return {}; }

  std::vector<T> ToVector() const {
    std::vector<T> items;
    for (T& item : *this) items.push_back(std::move(item));
    return items;
  }

 private:
  std::shared_ptr<const Factory> factory_;
};

}  // namespace quorvex
