#pragma once

class SKTDocument;

// The elements of a responsive page that its published page leaves out:
// the published page takes an element from the section cell its rectangle
// meets, and these meet none (a page from an older file may hold such).
// Sections, their handle bars and lines are none of them; galleries and
// widgets are published on their own where no section holds them, and the
// pictures of slideshows with their owners.
class OutsideSections {
public:
    OutsideSections() = delete;

    static int count(const SKTDocument &page);
};
